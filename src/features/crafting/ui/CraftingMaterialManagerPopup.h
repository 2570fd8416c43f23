#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/inventory/AbstractInventoryView.h"
#include "dungeon/ui/inventory/BaseInventoryItemView.h"
#include "dungeon/ui/inventory/BaseInventoryRowView.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CraftingMaterialInfoView;

// A material tab of the manager (only powder has one). Unlike the crafting
// popup's tabs it follows changes also while hidden.
class CraftingMaterialInventoryTabView final : public ui::AbsTabView<userdata::CraftingMaterialType> {
public:
    std::string GetTabName(userdata::CraftingMaterialType type) override;
};

// A stack of the manager's grid; a tap selects it in the manager, and its
// mark shows while it is the selected material.
class CraftingMaterialInventoryItemView final : public dungeon::BaseInventoryItemView {
public:
    platform::engine::ObjectHandle lb_name, lb_quantity, sp_rarity, sp_icon, wg_select;

    static const std::vector<dungeon::WidgetBinding<CraftingMaterialInventoryItemView>>& WidgetBindings();
    void Click();

protected:
    void OnShow(const userdata::ICollectData& item) override;
    std::vector<std::shared_ptr<dungeon::IOverlay>> Overlay() override;
};

// A row of five material cells; drags on the cells scroll the grid.
class CraftingMaterialInventoryRowView final : public dungeon::BaseInventoryRowView {
protected:
    void OnInstantiateItem(platform::engine::SceneObject& item) override;
};

class CraftingMaterialInventoryView final : public dungeon::AbstractInventoryView {
public:
    static constexpr const char* kRowPath = "GUIPrefabs/Crafting/CraftingMaterialInventoryRowView";

    dungeon::ControlLinks links;

    std::string GetRowPath() const override { return kRowPath; }
    int32_t GetNumChildOfRow() const override { return 5; }

protected:
    void OnViewAwake() override;
    void OnShowInventory(const std::vector<userdata::ICollectData>&, const dungeon::ShowInventoryParameter&) override {}
};

// The hero's material stacks with the selected one's description and Sell
// button. Opened on a stack (from the chest, or a tap on one of its own
// cells), it selects it; after a sale it steps back.
class CraftingMaterialManagerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Crafting/CraftingMaterialManagerPopup";
    static constexpr const char* kTitleKey = "MATERIAL_INVENTORY_TITLE";

    platform::engine::ObjectHandle InventoryView, materialInfoContainer, resourcesContainer;
    std::vector<platform::engine::ObjectHandle> TabViews;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "CraftingMaterialManagerPopup"; }
    bool EnableBack() const override { return true; }

    void Show(const userdata::CraftingMaterial& material);
    void ShowInventoryWithTab(userdata::CraftingMaterialType tabType);
    void UpdateInventory();
    void ShowTab();
    void ShowMaterialInfo(const userdata::CraftingMaterial& material);
    void Back() { BackPopup(nullptr); }

    userdata::CraftingMaterialType CurTab() const { return curTab; }
    CraftingMaterialInventoryView* Inventory() const;
    CraftingMaterialInfoView* Info() const { return materialInfoView; }

protected:
    void OnPopupAwake() override;

private:
    userdata::CraftingMaterialType curTab = userdata::CraftingMaterialType::POWDER;
    CraftingMaterialInfoView* materialInfoView = nullptr;
};

// Steps the manager back after a sale.
class CraftingMaterialManagerPopupMediator final : public dungeon::ListeningMediator<CraftingMaterialManagerPopup> {
public:
    void OnRegister() override;
};

class ShowCraftingMaterialManagerPopupCmd final : public ui::ShellShowPopupCmd<userdata::CraftingMaterial> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return CraftingMaterialManagerPopup::kTemplatePath; }
    void Execute(userdata::CraftingMaterial material) override {
        GetInstance<CraftingMaterialManagerPopup>().Show(material);
    }
};

void RegisterCraftingMaterialManagerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
