#pragma once

#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CraftUtils;

// One prediction row: a title and one value, or a range of two.
class CraftableEquipmentDetailView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftableEquipmentDetailView";
    static constexpr const char* kSingleColor = "[B8B1A6FF]";
    static constexpr const char* kRangeColor = "[A2CB27FF]";

    platform::engine::ObjectHandle lb_title, lb_value;
    dungeon::ControlLinks links;

    // No value hides the row; `ext` follows each value.
    void Show(const std::string& title, const std::vector<std::string>& values, const std::string& ext);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// What crafting an equipment recipe can make: the main stat's range over
// the tiers, the rarity, and the rows of tiers, bonus stats, rune sockets
// and weapon skills (each row hidden when the piece can have none).
class CraftableEquipmentView final : public platform::inject::View {
public:
    static constexpr std::size_t kRows = 4;

    platform::engine::ObjectHandle lb_rarityTitle, lb_mainStatValue, lb_mainStatTitle, table_substat;
    dungeon::ControlLinks links;

    void Show(const userdata::EquipmentCollectData& collectData, const CraftUtils& utils);
    void Hide();
    const std::vector<CraftableEquipmentDetailView*>& DetailViews() const { return detailViews; }

protected:
    void OnViewAwake() override;

private:
    std::vector<CraftableEquipmentDetailView*> detailViews;
};

void RegisterCraftableEquipmentComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
