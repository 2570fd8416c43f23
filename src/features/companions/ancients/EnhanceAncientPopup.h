#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/companions/ancients/AncientMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class ShortCutFindItem;
}

namespace features {

class AncientEnhanceInventoryView;
class AncientEnhanceMaterialContainer;
class AncientEnhanceStatContainer;

// Enhances a relic by feeding it other relics: the relic with the chosen
// materials, the level they reach and their soul price; the skill's stats
// before and after; and the hero's relics to choose from.
class EnhanceAncientPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EnhanceAncientPopup";
    static constexpr const char* kTitleKey = "INVENTORY";

    platform::engine::ObjectHandle inventoryView, materialContainer, statContainer, btn_close, resourcesContainer,
        shortCutFindItem;
    std::vector<platform::engine::ObjectHandle> tabView;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "EnhanceAncientPopup"; }

    // Without a relic the screen hides.
    void Show(std::optional<userdata::EquipmentCollectData> piece);
    void ShowInventoryWithTab(config::InventoryType tab);
    // Lists the relics that may feed the one shown; only while shown.
    void UpdateInventory();
    void EnhanceSuccess(const userdata::EquipmentCollectData& piece);
    // Shows the relic again as the hero now owns it, all cells empty.
    void Refresh();

    config::InventoryType CurrentTab() const { return curTab; }
    const std::optional<userdata::EquipmentCollectData>& MainAncient() const { return mainAncient; }
    AncientEnhanceInventoryView* Inventory() const;
    AncientEnhanceMaterialContainer* Materials() const;
    AncientEnhanceStatContainer* Stats() const;

private:
    void OnPopupAwake() override;
    ui::ShortCutFindItem* ShortCut() const;

    config::InventoryType curTab = config::InventoryType::ANCIENT;
    std::optional<userdata::EquipmentCollectData> mainAncient;
};

class EnhanceAncientPopupMediator final : public AncientMediator<EnhanceAncientPopup> {
protected:
    void Follow(const platform::inject::InjectionBinder& signals, EnhanceAncientPopup& view) override;
};

// Every component of the relic enhancement screens.
void RegisterAncientScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
