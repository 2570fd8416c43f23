#pragma once

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/OneProductData.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentFields;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// One slot of a package preview: the rolled piece of its type with its
// rarity frame, the icon as the hero wears it, the random mark and the tier
// (the rule's tier range when it has several grades), or the empty slot.
class OneProductEquipmentView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/OneProductEquipmentView";
    static constexpr const char* kFields[] = {"sp_quality", "sp_icon", "wg_select", "sp_random", "lb_tier"};

    platform::engine::ObjectHandle sp_quality, sp_icon, wg_select, sp_random, lb_tier;
    config::EquipmentType type = config::EquipmentType::WEAPON;
    dungeon::ControlLinks links;

    void Show(const OneProductEquipmentData& data, const userdata::MainCharacterData* hero,
              config::ConfigManager* configs);
    void UnEquip();

    static void Link(OneProductEquipmentView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
};

// The pet slot of a package preview: the rolled pet, or the empty slot.
class OneProductPetView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/OneProductPetView";
    static constexpr const char* kFields[] = {"sp_quality", "sp_icon", "wg_select", "sp_random", "lb_tier"};

    platform::engine::ObjectHandle sp_quality, sp_icon, wg_select, sp_random, lb_tier;
    dungeon::ControlLinks links;

    void Show(const OneProductPetData& data, config::ConfigManager* configs);
    void UnEquip();

    static void Link(OneProductPetView& view, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
};

}  // namespace features
