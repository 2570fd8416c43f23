#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

class CraftingPopupCraftView;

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
// tabs) or the salvage area. Each show resets the recipe filter and clears
// the chosen recipe and the salvage picks; each tab change claims the
// feature's first rewards.
class CraftingPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingPopup";
    static constexpr const char* kTitleKey = "CRAFTING_TITLE";
    // The function tabs in the template's order.
    static constexpr ui::CraftingTabType kTabOrder[] = {
        ui::CraftingTabType::CraftEquipment, ui::CraftingTabType::CraftReforgeRune,
        ui::CraftingTabType::CraftAccessory, ui::CraftingTabType::CraftAncient,
        ui::CraftingTabType::Salvage,        ui::CraftingTabType::CraftEquipment};

    platform::engine::ObjectHandle craftView, salvageView, resourcesContainer, btn_close;
    std::vector<platform::engine::ObjectHandle> tabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftingPopup"; }

    void Show(ui::CraftingTabType tabType);
    void ShowCraftingWithTab(ui::CraftingTabType tabType);
    void ShowSalvageWithTab(ui::CraftingTabType tabType);
    void OnCraftItemSuccess();
    void OnSalvageItemSuccess();

    ui::CraftingTabType CurTab() const { return curTab; }
    CraftingPopupCraftView* CraftView() const;

private:
    void OnPopupAwake() override;
    void ChangeTabs();
    void ClaimInitRewards();

    ui::CraftingTabType curTab = ui::CraftingTabType::CraftEquipment;
};

// Redraws the popup after a craft or a salvage.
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
    std::string GetAssetPath() const override { return CraftingPopup::kTemplatePath; }
    void Execute(ui::CraftingTabType tabType) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The crafting popup, its panel, lists and cells, and the filter popup.
void RegisterCraftingComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
