#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class SellAllEquipmentRarityBox;

// Chooses the rarities the recipe lists show: one tick box per rarity of
// the default filter. Each show ticks the current filter; confirming makes
// the ticked rarities, in the order ticked, the filter and redraws the
// lists. Closing leaves the filter as it was.
class CraftableItemFilterPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftableItemFilterPopup";

    platform::engine::ObjectHandle table_rarity, btn_close, btn_confirm;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftableItemFilterPopup"; }

    void Show();
    void Confirm();
    void OnTickBox(config::Rarity rarity);
    void OnUntickBox(config::Rarity rarity);
    void Clear();
    void ShowBoxes();

    const std::vector<config::Rarity>& Rarities() const { return rarities; }
    const std::vector<SellAllEquipmentRarityBox*>& RarityBoxes() const { return rarityBoxes; }

private:
    void OnPopupAwake() override;

    std::vector<SellAllEquipmentRarityBox*> rarityBoxes;
    std::vector<config::Rarity> rarities;
};

class ShowCraftableItemFilterPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CraftableItemFilterPopup::kTemplatePath; }
    void Execute() override { GetInstance<CraftableItemFilterPopup>().Show(); }
};

void RegisterCraftableItemFilterComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
