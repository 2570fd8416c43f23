/*
 * Runs the popup that lists material stacks in a grid together with the description of the
 * selected one. Show records the selection in CraftingDataManager, hands the tab type to the tabs
 * and fills the info panel; the tab's callback leads to UpdateInventory, which asks for the grid's
 * content by signal. A tap on a cell does not touch the popup directly but dispatches the signal
 * that shows the manager for that stack, so selecting and opening share one path. The mediator
 * steps the popup back once a sale has succeeded.
 */
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"

#include "av/localization/LocalizationText.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingMaterialRules.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/InventoryTools.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

// The type is ignored: every tab of this class carries the same title.
std::string CraftingMaterialInventoryTabView::GetTabName(userdata::CraftingMaterialType) {
    return av::LocalizationText::GetString("CRAFTING_MATERIAL_INVENTORY_TAB", true);
}

const std::vector<dungeon::WidgetBinding<CraftingMaterialInventoryItemView>>&
CraftingMaterialInventoryItemView::WidgetBindings() {
    using View = CraftingMaterialInventoryItemView;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. It extends the bindings shared by stack cells with this cell's selection mark.
    static const std::vector<dungeon::WidgetBinding<View>> table = [] {
        std::vector<dungeon::WidgetBinding<View>> rows = StackCellBindings<View>();
        rows.push_back({"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }});
        return rows;
    }();
    return table;
}

// An item that is not a material leaves the widgets as they were.
void CraftingMaterialInventoryItemView::OnShow(const userdata::ICollectData& item) {
    if (const userdata::CraftingMaterial* material = item.AsMaterial())
        InventoryTools::ShowMaterialInInventory(*material, lb_name, lb_quantity, sp_rarity, sp_icon);
}

// Hands out the selection mark for the stack now in the cell. Without a manager, or while the cell
// holds no material, the list is empty and the cell has no mark.
std::vector<std::shared_ptr<dungeon::IOverlay>> CraftingMaterialInventoryItemView::Overlay() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    const userdata::CraftingMaterial* material = collectData ? collectData->AsMaterial() : nullptr;
    if (!manager || material == nullptr) return {};
    return {std::make_shared<CraftingMaterialInventoryOverlay>(*manager, *material, wg_select.Get())};
}

// Passes the cell's material along, so that Show can move the selection to it and replace the
// description. A cell without a material ignores the tap.
void CraftingMaterialInventoryItemView::Click() {
    if (const userdata::CraftingMaterial* material = collectData ? collectData->AsMaterial() : nullptr)
        DispatchFrom<ShowCraftingMaterialManagerPopupSignal>(ViewBinder(*this), *material);
}

void CraftingMaterialInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<CraftingMaterialInventoryItemView>(item);
    // A touch area already on the cell is left as it is; only one added here is fitted to the
    // widget. The check also avoids adding a second one.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    // The handler holds a plain reference to the cell, which is sound only while the cell lives as
    // long as the item that carries the handler.
    parts::OnClick(item.Handle(), [&cell] { cell.Click(); });
    ScrollGridWithDrags(item);
}

void CraftingMaterialInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A factory set beforehand is kept. The default one captures the binder as a plain pointer, so
    // the binder has to outlive the grid.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
}

// Looked up on every call instead of cached, and null when the component can't be found, so
// callers have to check.
CraftingMaterialInventoryView* CraftingMaterialManagerPopup::Inventory() const {
    return parts::ComponentOf<CraftingMaterialInventoryView>(InventoryView);
}

void CraftingMaterialManagerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Only the first tab is set up, for POWDER. A tab for another material type would need its own
    // Init here with that type.
    if (!TabViews.empty())
        if (auto* tab = parts::ComponentOf<CraftingMaterialInventoryTabView>(TabViews.front()))
            tab->Init(userdata::CraftingMaterialType::POWDER,
                      [this](userdata::CraftingMaterialType type) { ShowInventoryWithTab(type); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // The resource bar's back corner and the info panel's close action both end in Back, so the
    // two ways out behave alike.
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { Back(); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    platform::engine::SceneObject* holder = materialInfoContainer.Get();
    platform::engine::SceneObject* made =
        holder ? MakeTemplateUnder(binder, CraftingMaterialInfoView::kTemplatePath, *holder) : nullptr;
    // Only the panel is made here; its close action and its content are set in Show.
    materialInfoView = made ? made->GetComponent<CraftingMaterialInfoView>() : nullptr;
}

// The selection is recorded before ShowTab because refreshing the grid creates the cells' marks,
// which are given the manager that holds it. In the other order they could be built against the
// previous selection.
void CraftingMaterialManagerPopup::Show(const userdata::CraftingMaterial& material) {
    Owner().SetActive(true);
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SelectMaterial(material);
    // Replaces the earlier action, so showing the popup again for another stack does not pile up
    // handlers.
    if (materialInfoView != nullptr) materialInfoView->AddListenerOnClose([this] { Back(); });
    // Set ahead of ShowTab, which passes curTab to the tabs.
    curTab = material.type;
    ShowTab();
    ShowMaterialInfo(material);
}

// Tells every tab which type is current, and each decides for itself how to react. Handles without
// a tab component are skipped.
void CraftingMaterialManagerPopup::ShowTab() {
    for (const ObjectHandle& handle : TabViews)
        if (auto* tab = parts::ComponentOf<CraftingMaterialInventoryTabView>(handle)) tab->OnChangeTab(curTab);
}

// Callback given to the tab in OnPopupAwake; the type has to be stored here because the tab
// reports the change but does not fill the grid.
void CraftingMaterialManagerPopup::ShowInventoryWithTab(userdata::CraftingMaterialType tabType) {
    curTab = tabType;
    UpdateInventory();
}

// Only sends the request: the grid to fill, the inventory type, the rule that filters the items
// and the comparer for their order. The tab type is not part of it, so curTab does not narrow the
// list. Without a grid nothing is sent.
void CraftingMaterialManagerPopup::UpdateInventory() {
    CraftingMaterialInventoryView* grid = Inventory();
    if (grid == nullptr) return;
    DispatchFrom<dungeon::ShowInventorySignal>(
        ViewBinder(*this),
        std::make_shared<dungeon::ShowInventoryParameter>(grid, config::InventoryType::CRAFTING_MATERIAL,
                                                          std::make_shared<GetCraftingMaterialRule>(),
                                                          std::make_shared<CraftingMaterialComparer>()));
}

void CraftingMaterialManagerPopup::ShowMaterialInfo(const userdata::CraftingMaterial& material) {
    // IN_INVENTORY makes the panel offer Sell instead of OK.
    if (materialInfoView != nullptr) materialInfoView->Show(material, ViewMaterialInfoType::IN_INVENTORY);
}

void CraftingMaterialManagerPopupMediator::OnRegister() {
    CraftingMaterialManagerPopup& popup = GetView();
    listeners.Listen(Binder().TryGet<OnSellMaterialSuccessSignal>(), [&popup] {
        // The listener is not tied to the popup being on show. Without this test, a sale made
        // while the popup is inactive would still step it back.
        if (popup.Owner().ActiveSelf()) popup.Back();
    });
}

// Connects component names with the code that adds and links them. The strings have to match the
// names used in the UI data, whatever the C++ members are called.
void RegisterCraftingMaterialManagerComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftingMaterialManagerPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CraftingMaterialManagerPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"InventoryView", &popup.InventoryView},
                          {"materialInfoContainer", &popup.materialInfoContainer},
                          {"resourcesContainer", &popup.resourcesContainer}});
        // TabViews is a list of handles under a single field name, so it is linked apart from the
        // single handles above.
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
    });
    registry.Register("CraftingMaterialInventoryTabView", [](SceneObject& o, const ComponentFields& f) {
        CraftingMaterialInventoryTabView::Link(o.AddComponent<CraftingMaterialInventoryTabView>(), f);
    });
    registry.Register("CraftingMaterialInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<CraftingMaterialInventoryView>();
        dungeon::LinkAll(grid.links, f, {{"inventoryRect", &grid.inventoryRect}});
    });
    // The row has no linked fields of its own, so the field data is left unused.
    registry.Register("CraftingMaterialInventoryRowView", [](SceneObject& o, const ComponentFields&) {
        o.AddComponent<CraftingMaterialInventoryRowView>();
    });
}

}  // namespace features
