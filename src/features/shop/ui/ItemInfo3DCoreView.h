#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentFields;
}
namespace config {
class ConfigManager;
}
namespace userdata {
class MainCharacterData;
struct ItemInfo;
}

namespace features {

// The item a drawn card shows on its front: its rarity frame and icon, and
// the details (name and amount) that appear once the card has turned.
class ItemInfo3DCoreView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/CardCore";
    static constexpr const char* kFields[] = {"sp_rarity", "sp_icon", "wg_info", "lb_name", "lb_quantity"};

    platform::engine::ObjectHandle sp_rarity, sp_icon, wg_info, lb_name, lb_quantity;
    dungeon::ControlLinks links;

    // A piece shows as the hero wears it and a pet by its look, when the
    // hero and the tables are given; other items by their kind.
    void Show(const userdata::ItemInfo& item, const userdata::MainCharacterData* hero, config::ConfigManager* configs);
    void EnableViewInfo(bool enable);
    bool IsViewInfoShown() const;

    static void Link(ItemInfo3DCoreView& view, const platform::engine::ComponentFields& fields);

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace features
