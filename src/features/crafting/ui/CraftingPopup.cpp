/*
 * Runs the crafting screen by keeping one current function tab and one current inventory tab and
 * pushing both to the views that depend on them. Show stores the function tab and announces it to
 * the tab views, while the callbacks given to them in OnPopupAwake lead to the methods that switch
 * the panels. Filter, chosen recipe and salvage picks live in the shared CraftingDataManager,
 * which is updated before a panel redraws. UpdateInventory turns the inventory tab into a rule and
 * an order and dispatches them with the grid. A mediator brings success signals back in, and a
 * command opens the popup and reports it.
 */
#include "features/crafting/ui/CraftingPopup.h"

#include "av/localization/LocalizationText.h"
#include "config/economy/crafting/CraftConfig.h"
#include "core/Service.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/ui/CraftableEquipmentView.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftableItemListView.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/crafting/ui/CraftableItemInventoryView.h"
#include "features/crafting/ui/CraftingInfoContainerView.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/CraftingPopupSalvageView.h"
#include "features/crafting/ui/RuneInventoryRules.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "features/equipment/BinderSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

namespace parts = platform::ui::parts;
using config::InventoryType;
using ui::CraftingTabType;

// Builds a localization key from the prefix and a fixed name, then looks up the text.
// CraftReforgeRune, for example, gives "CRAFT_TAB_RUNE". A value outside the listed cases keeps
// the starting name and so reads as the equipment tab.
std::string CraftingPopupTabView::GetTabName(CraftingTabType type) {
    const char* name = "EQUIPMENT";
    switch (type) {
        case CraftingTabType::CraftWeapon: name = "WEAPON"; break;
        case CraftingTabType::CraftArmor: name = "ARMOR"; break;
        case CraftingTabType::CraftEquipment: name = "EQUIPMENT"; break;
        case CraftingTabType::CraftReforgeRune: name = "RUNE"; break;
        case CraftingTabType::CraftAccessory: name = "ACCESSORY"; break;
        case CraftingTabType::CraftAncient: name = "ANCIENT"; break;
        case CraftingTabType::Salvage: name = "SALVAGE"; break;
    }
    return av::LocalizationText::GetString(std::string(kTabKeyPrefix) + name, true);
}

CraftingPopupCraftView* CraftingPopup::CraftView() const { return parts::ComponentOf<CraftingPopupCraftView>(craftView); }

CraftingPopupSalvageView* CraftingPopup::SalvageView() const {
    return parts::ComponentOf<CraftingPopupSalvageView>(salvageView);
}

CraftingInventoryView* CraftingPopup::Inventory() const { return parts::ComponentOf<CraftingInventoryView>(inventoryView); }

void CraftingPopup::OnPopupAwake() {
    // Has to come first, since the tab lists, buttons and containers used below are reached
    // through handles that these links resolve.
    links.Resolve(Owner());
    // Position in the layout decides a tab's type, so the template's order and kTabOrder must
    // change together. The loop stops at the shorter of the two. Index 4 is Salvage and gets the
    // salvage callback; indexes 0 and 5 both stand for CraftEquipment. The callbacks capture this,
    // so the popup has to outlive its tabs.
    for (std::size_t i = 0; i < tabViews.size() && i < std::size(kTabOrder); ++i) {
        auto* tab = parts::ComponentOf<CraftingPopupTabView>(tabViews[i]);
        if (tab == nullptr) continue;
        if (kTabOrder[i] == CraftingTabType::Salvage) {
            tab->Init(kTabOrder[i], [this](CraftingTabType type) { ShowSalvageWithTab(type); });
        } else {
            tab->Init(kTabOrder[i], [this](CraftingTabType type) { ShowCraftingWithTab(type); });
        }
    }
    // WEAPON appears at index 0 as a top button and at index 3 as a sub-tab, so both lead to the
    // same inventory and both are told of the same current tab.
    for (std::size_t i = 0; i < inventoryTabView.size() && i < std::size(kInventoryTabOrder); ++i)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(inventoryTabView[i]))
            tab->Init(kInventoryTabOrder[i], [this](InventoryType type) { ShowInventoryWithTab(type); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // Without a binder the resources bar is left out, and the rest of the setup still runs.
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    // The shortcut is anchored to the grid's area and starts hidden; UpdateInventory later decides
    // whether it shows.
    if (auto* shortCut = parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem)) {
        shortCut->SetSignals(binder);
        if (CraftingInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        shortCut->Hide();
    }
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_showCraft, [this] { ShowCraft(); });
}

void CraftingPopup::Show(CraftingTabType tabType) {
    // Activation has to precede the tab changes: CraftingPopupTabView hears changes only while
    // active in the hierarchy, and UpdateInventory returns early on an inactive popup.
    Owner().SetActive(true);
    // Done before the tabs change, because the craft panel reads the rarity filter and the
    // selection from the manager when it builds its list.
    if (const auto manager = core::Service::Get<CraftingDataManager>()) {
        manager->ResetFilterRarities();
        manager->ClearCraftable();
        manager->ClearSalvage();
    }
    curTab = tabType;
    ChangeTabs();
    ChangeInventoryTabs();
}

void CraftingPopup::ChangeTabs() {
    for (const auto& handle : tabViews)
        if (auto* tab = parts::ComponentOf<CraftingPopupTabView>(handle)) tab->OnChangeTab(curTab);
}

void CraftingPopup::ChangeInventoryTabs() {
    for (const auto& handle : inventoryTabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle)) tab->OnChangeTab(curInventoryTab);
}

// Hide is called only on a salvage view that is itself active, so moving from one craft tab to
// another does not hide it again.
void CraftingPopup::ShowSalvageArea(bool shown) {
    if (CraftingPopupSalvageView* salvage = SalvageView()) {
        if (shown)
            salvage->Show();
        else if (salvage->Owner().ActiveSelf())
            salvage->Hide();
    }
    // The craft panel fills the screen; the inventory sits beside the
    // salvage view.
    parts::SetShown(inventoryArea, shown);
}

// Switches to a craft tab and ignores Salvage, which has its own method. The manager learns the
// tab before the panel is shown, as the panel reads its filter and selection back from the
// manager. Passing true to the panel drops the recipe chosen on the previous tab.
void CraftingPopup::ShowCraftingWithTab(CraftingTabType tabType) {
    if (tabType == CraftingTabType::Salvage) return;
    curTab = tabType;
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SetTabType(tabType);
    curInventoryTab = InventoryType::WEAPON;
    if (CraftingPopupCraftView* panel = CraftView()) panel->Show(tabType, true);
    ShowSalvageArea(false);
    // Relies on curTab having been set above, since that field picks the feature to claim for.
    ClaimInitRewards();
    ChangeInventoryTabs();
}

// Mirror of ShowCraftingWithTab: it accepts Salvage alone, hides the craft panel and brings up the
// salvage view together with the inventory area.
void CraftingPopup::ShowSalvageWithTab(CraftingTabType tabType) {
    if (tabType != CraftingTabType::Salvage) return;
    curTab = CraftingTabType::Salvage;
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SetTabType(tabType);
    curInventoryTab = InventoryType::WEAPON;
    if (CraftingPopupCraftView* panel = CraftView()) panel->Hide();
    ShowSalvageArea(true);
    ClaimInitRewards();
    ChangeInventoryTabs();
}

// This button does not go through a tab view, so the tabs are told of the new state afterwards;
// otherwise they would still reflect the former tab.
void CraftingPopup::ShowCraft() {
    ShowCraftingWithTab(CraftingTabType::CraftEquipment);
    ChangeTabs();
    ChangeInventoryTabs();
}

void CraftingPopup::ShowInventoryWithTab(InventoryType tabType) {
    curInventoryTab = tabType;
    UpdateInventory();
}

// Unlike ShowInventoryWithTab, which serves as the tabs' own callback, this sets the tab from
// outside them and therefore has to notify them too.
void CraftingPopup::ShowInventoryEquipment() {
    curInventoryTab = InventoryType::WEAPON;
    UpdateInventory();
    ChangeInventoryTabs();
}

// Chooses a rule (which entries), an order and a shortcut target for the current inventory tab,
// dispatches the first two with the grid, then looks at the grid to decide on the shortcut.
void CraftingPopup::UpdateInventory() {
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    CraftingInventoryView* grid = Inventory();
    using ShortCut = ui::ShortCutFindItem::FindItemType;
    // WEAPON is the fallback target: only ARMOR and RUNE replace it, so accessories, ancient
    // pieces and materials also offer the weapon shortcut.
    ShortCut findItem = ShortCut::WEAPON;
    std::shared_ptr<const userdata::IGetCollectDataRule> rule;
    std::shared_ptr<const userdata::CollectDataComparer> order;
    switch (curInventoryTab) {
        case InventoryType::WEAPON:
        case InventoryType::ARMOR:
        case InventoryType::ACCESORIES:
        case InventoryType::ANCIENT:
            // The sub-tabs by kind make sense for equipment alone, so the rune and material cases
            // hide them.
            parts::SetShown(tab_inventory, true);
            // The rule needs the hero's lock data and the hero itself. With no current hero it
            // stays null, while the order is still made and the dispatch still happens.
            if (userdata::MainCharacterData* hero = CurrentHero(RegisteredContext()))
                rule = std::make_shared<GetCraftingEquipmentWithTypeRule>(curInventoryTab, hero->GetItemLockData(), *hero);
            order = MakeEquipmentPowerComparer(RegisteredContext());
            if (curInventoryTab == InventoryType::ARMOR) findItem = ShortCut::ARMOR;
            break;
        case InventoryType::RUNE:
            parts::SetShown(tab_inventory, false);
            // This screen asks for the ORE kind only, not for the other runes the hero may hold.
            rule = std::make_shared<GetRuneWithTypeRule>(RuneInventoryTabType::ORE);
            order = std::make_shared<RuneComparer>();
            findItem = ShortCut::RUNE;
            break;
        case InventoryType::CRAFTING_MATERIAL:
            parts::SetShown(tab_inventory, false);
            rule = std::make_shared<GetCraftingMaterialRule>();
            order = std::make_shared<CraftingMaterialComparer>();
            break;
        default: break;
    }
    // Rule and order are moved into the parameter, so neither may be used after this point.
    if (show && grid)
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(grid, curInventoryTab, std::move(rule),
                                                                         std::move(order)));
    auto* shortCut = parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem);
    if (shortCut == nullptr) return;
    // Checked after the dispatch so that it reads what the grid holds by then. A missing grid
    // counts as empty and shows the shortcut.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(findItem);
}

// Dispatched on each tab change; the popup itself keeps no record of whether the rewards were
// claimed before.
void CraftingPopup::ClaimInitRewards() {
    DispatchFrom<ClaimCraftInitRewardsSignal>(ViewBinder(*this), curTab == CraftingTabType::Salvage
                                                                     ? config::CraftConfig::Feature::SALVAGE
                                                                     : config::CraftConfig::Feature::CRAFT);
}

// Redraws only the selected recipe's details here; the craft panel's own mediator hears the same
// signal and rebuilds the list. On the salvage tab the panel is hidden, so just the inventory is
// refreshed.
void CraftingPopup::OnCraftItemSuccess() {
    if (CraftingPopupCraftView* panel = CraftView(); panel && curTab != CraftingTabType::Salvage) panel->UpdateData();
    UpdateInventory();
}

void CraftingPopup::OnSalvageItemSuccess() {
    if (CraftingPopupSalvageView* salvage = SalvageView(); salvage && curTab == CraftingTabType::Salvage)
        salvage->UpdateData();
    UpdateInventory();
}

// A bought treasure can change what the hero owns but not the recipe or the salvage picks, so that
// signal refreshes the inventory alone.
void CraftingPopupMediator::OnRegister() {
    CraftingPopup& popup = GetView();
    listeners.Listen(Binder().TryGet<OnCraftItemSuccessSignal>(), [&popup] { popup.OnCraftItemSuccess(); });
    listeners.Listen(Binder().TryGet<OnSalvageItemSuccessSignal>(), [&popup] { popup.OnSalvageItemSuccess(); });
    listeners.Listen(Binder().TryGet<OnBuyTreasureSuccessSignal>(), [&popup] { popup.UpdateInventory(); });
}

// Opens the popup before touching metrics, so a missing Metric costs only the report. Without a
// TimeSource the time sent is 0.0, and both calls get the same reading.
void ShowCraftingPopupCmd::Execute(CraftingTabType tabType) {
    GetInstance<CraftingPopup>().Show(tabType);
    const auto metric = binder.TryGet<dungeon::Metric>();
    if (!metric) return;
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
    metric->SendGeneralScene(dungeon::SceneLocation::craft, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::craft, now);
}

void RegisterCraftingComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The quoted names are the keys by which template fields are matched to handles, so renaming
    // one here without the template breaks that link. OnPopupAwake later resolves them through
    // popup.links.
    registry.Register("CraftingPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CraftingPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"craftView", &popup.craftView}, {"salvageView", &popup.salvageView},
                          {"inventoryView", &popup.inventoryView}, {"inventoryArea", &popup.inventoryArea},
                          {"tab_inventory", &popup.tab_inventory}, {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}, {"btn_showCraft", &popup.btn_showCraft},
                          {"btn_close", &popup.btn_close}});
        // The order of entries in these two lists matters, because OnPopupAwake pairs them by
        // index with kTabOrder and kInventoryTabOrder.
        dungeon::LinkList(popup.links, f, "tabViews", popup.tabViews);
        dungeon::LinkList(popup.links, f, "inventoryTabView", popup.inventoryTabView);
    });
    registry.Register("CraftingPopupTabView", [](SceneObject& o, const ComponentFields& f) {
        CraftingPopupTabView::Link(o.AddComponent<CraftingPopupTabView>(), f);
    });
    RegisterCraftPanelComponents(registry);
    RegisterCraftingInfoComponents(registry);
    RegisterCraftableItemInventoryComponents(registry);
    RegisterCraftItemSuccessComponents(registry);
    RegisterCraftableEquipmentComponents(registry);
    RegisterCraftableItemListComponents(registry);
    RegisterCraftableItemFilterComponents(registry);
    RegisterCraftingInventoryComponents(registry);
    RegisterCraftingSalvageComponents(registry);
    RegisterCraftingMaterialManagerComponents(registry);
    RegisterCraftingMaterialInfoComponents(registry);
}

}  // namespace features
