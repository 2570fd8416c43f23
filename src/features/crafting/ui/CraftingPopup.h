#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/tabs/AbsTabView.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CraftingInventoryView;
class CraftingPopupCraftView;
class CraftingPopupSalvageView;

// One function tab of the crafting popup; its labels read "CRAFT_TAB_" and
// the tab's name. A tab the layout leaves inactive takes no part.
class CraftingPopupTabView final : public ui::AbsTabView<ui::CraftingTabType> {
public:
    static constexpr const char* kTabKeyPrefix = "CRAFT_TAB_";

    std::string GetTabName(ui::CraftingTabType type) override;

protected:
    bool HearsChanges() const override { return Owner().ActiveInHierarchy(); }
};

// The crafting screen: function tabs over the craft panel (the four craft
// tabs) or the salvage area, which sits beside the hero's inventory (pieces
// by kind, ore runes, materials). Each show resets the recipe filter and
// clears the chosen recipe and the salvage picks; each tab change claims
// the feature's first rewards and returns the inventory to the weapons.
class CraftingPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingPopup";
    static constexpr const char* kTitleKey = "CRAFTING_TITLE";
    // The function tabs in the template's order.
    static constexpr ui::CraftingTabType kTabOrder[] = {
        ui::CraftingTabType::CraftEquipment, ui::CraftingTabType::CraftReforgeRune,
        ui::CraftingTabType::CraftAccessory, ui::CraftingTabType::CraftAncient,
        ui::CraftingTabType::Salvage,        ui::CraftingTabType::CraftEquipment};
    // The inventory tabs in the template's order: the three top buttons,
    // then the equipment sub-tabs of tab_inventory.
    static constexpr config::InventoryType kInventoryTabOrder[] = {
        config::InventoryType::WEAPON, config::InventoryType::RUNE,       config::InventoryType::CRAFTING_MATERIAL,
        config::InventoryType::WEAPON, config::InventoryType::ARMOR,      config::InventoryType::ACCESORIES,
        config::InventoryType::ANCIENT};

    platform::engine::ObjectHandle craftView, salvageView, inventoryView, inventoryArea, tab_inventory,
        resourcesContainer, shortCutFindItem, btn_showCraft, btn_close;
    std::vector<platform::engine::ObjectHandle> tabViews, inventoryTabView;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftingPopup"; }

    void Show(ui::CraftingTabType tabType);
    void ShowCraftingWithTab(ui::CraftingTabType tabType);
    void ShowSalvageWithTab(ui::CraftingTabType tabType);
    void ShowInventoryWithTab(config::InventoryType tabType);
    void ShowCraft();
    void ShowInventoryEquipment();
    // Refills the inventory for its tab and shows the shortcut when it is
    // empty; nothing while closed.
    void UpdateInventory();
    void OnCraftItemSuccess();
    void OnSalvageItemSuccess();

    bool EnableBack() const override { return true; }
    ui::CraftingTabType CurTab() const { return curTab; }
    config::InventoryType CurInventoryTab() const { return curInventoryTab; }
    CraftingPopupCraftView* CraftView() const;
    CraftingPopupSalvageView* SalvageView() const;
    CraftingInventoryView* Inventory() const;

private:
    void OnPopupAwake() override;
    void ChangeTabs();
    void ChangeInventoryTabs();
    void ClaimInitRewards();
    void ShowSalvageArea(bool shown);

    ui::CraftingTabType curTab = ui::CraftingTabType::CraftEquipment;
    config::InventoryType curInventoryTab = config::InventoryType::WEAPON;
};

// Redraws the popup after a craft, a salvage or a treasure bought.
class CraftingPopupMediator final : public dungeon::ListeningMediator<CraftingPopup> {
public:
    void OnRegister() override;
};

// Opens the crafting popup on a tab and reports the screen to analytics.
class ShowCraftingPopupCmd final : public ui::ShellShowPopupCmd<ui::CraftingTabType> {
public:
    explicit ShowCraftingPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CraftingPopup::kTemplatePath; }
    void Execute(ui::CraftingTabType tabType) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The crafting popup, its panel, lists and cells, and the filter popup.
void RegisterCraftingComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
