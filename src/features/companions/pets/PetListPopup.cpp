/*
 * Shows the hero's pets in a tabbed grid and opens a pet's manager when its cell is tapped.
 * ShowPetListPopupCmd calls Show, which activates the popup and resets the tab; the tabs call back
 * into ShowInventoryWithTab, and UpdateInventory then dispatches ShowInventorySignal with a filter
 * for the tab and a power order. The mediator repeats that last step when a sale, a purchase or a
 * list update is signalled. The current tab is the state that ties these paths together, so a
 * refill keeps the player on the same tab.
 */
#include "features/companions/pets/PetListPopup.h"

#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/economy/pets/PetConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/CompanionsSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/state/PlayState.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "ui/notices/PopupNotifyManager.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

namespace {

config::ConfigManager* ListConfigsOf(const platform::inject::InjectionBinder* binder) {
    // A borrowed pointer that shares no ownership: use it within the call that asked for it and do
    // not store it.
    return binder ? binder->TryGet<config::ConfigManager>().get() : nullptr;
}

}  // namespace

std::string PetListTabView::GetTabName(PetListTabType type) {
    // The key is put together at run time from the enumerator's text, so a new or renamed tab type
    // needs a matching localisation entry, and searching the code for a whole key will not find
    // this use.
    return av::LocalizationText::GetString("PET_LIST_TAB_" + helpers::EnumToString(type), true);
}

const std::vector<dungeon::WidgetBinding<PetListInventoryItemView>>& PetListInventoryItemView::WidgetBindings() {
    using View = PetListInventoryItemView;
    // Built on the first call and shared by all cells. Each accessor returns a reference into the
    // cell it is given, so one table can bind any number of them.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureBindings<View>({
        {"wg_inUse", [](View& v) -> ObjectHandle& { return v.wg_inUse; }},
    });
    return table;
}

void PetListInventoryItemView::OnShow(const userdata::ICollectData& item) {
    const userdata::PetCollectData* pet = item.AsPet();
    // For a record that is not a pet the cell is left as it was; nothing is cleared.
    if (pet == nullptr) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    config::ConfigManager* configs = ListConfigsOf(binder);
    InventoryTools::ShowPetInInventory(configs, *pet, lb_name, lb_tier, lb_rightTop, lb_leftTop, sp_rarity, sp_icon);
    // Works on lb_leftTop, which the call above also receives, so the order of the two calls
    // matters for what that label ends up showing.
    InventoryTools::ShowAwakenLevel(configs, *pet, lb_leftTop, awakenLevelView);
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // Evaluated on each showing, with the mark hidden when there is no current hero. A cell reused
    // for another pet therefore does not keep the previous pet's mark.
    parts::SetShown(wg_inUse, hero != nullptr && hero->GetPetEquippedData().IsEquipped(pet->collectID));
}

void PetListInventoryItemView::ClickItem() {
    // A cell that has not been given a record yet, or holds something other than a pet, ignores
    // the tap.
    const userdata::PetCollectData* pet = collectData ? collectData->AsPet() : nullptr;
    if (pet != nullptr) DispatchFrom<ShowPetManagerPopupSignal>(RegisteredBinder(), *pet);
}

void PetListInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<PetListInventoryItemView>(item);
    // Made once when the cell is created and kept in it; OnShow only updates the badge, so
    // scrolling does not pile up new ones.
    cell.awakenLevelView = MakeAwakenBadgeUnder(cell.RegisteredBinder(), item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    // Added only when the template has none, so an area that is already there keeps its own size.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void PetListInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A factory set before the view wakes is kept. The lambda captures the binder pointer and not
    // the view, so the binder has to outlive its use.
    if (!make) make = [binder = RegisteredBinder()](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
}

PetListInventoryView* PetListPopup::Inventory() const { return parts::ComponentOf<PetListInventoryView>(InventoryView); }

ui::ShortCutFindItem* PetListPopup::ShortCut() const { return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem); }

void PetListPopup::OnPopupAwake() {
    // Must run first: the container, tabs, shortcut and button used below are handles linked at
    // registration and resolved here.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { Hide(); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    // Tabs get their type by position, and the shorter of the two lists sets the limit. With four
    // linked tabs, indexes 0 to 3 become ALL, ULTIMATE, LEGENDARY and RARE, and MAGIC has no tab;
    // with six, the last one is never initialised.
    for (std::size_t i = 0; i < PetListTabViews.size() && i < std::size(kTabOrder); ++i)
        if (auto* tab = parts::ComponentOf<PetListTabView>(PetListTabViews[i]))
            tab->Init(kTabOrder[i], [this](PetListTabType type) { ShowInventoryWithTab(type); });
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        if (PetListInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        // Starts hidden; CheckEnableShortCut decides again after each refill.
        shortCut->Hide();
    }
    parts::OnClick(btn_sellAll, [this] { SellAll(); });
}

void PetListPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // Notices are held back only while a play state exists and reports the loading scene. Without
    // a play state the check below still runs.
    if (const auto state = app::PlayState(); state && state->IsInLoadingScene()) return;
    if (const auto notices = binder ? binder->TryGet<ui::PopupNotifyManager>() : nullptr)
        notices->Check(kNoticeScene, [] {});
}

void PetListPopup::Show() {
    // Activation has to come first, because UpdateInventory returns at once while the popup is
    // inactive and the tab callbacks would then leave the grid unfilled.
    Owner().SetActive(true);
    curTab = PetListTabType::ALL;
    ShowTab();
}

void PetListPopup::ShowTab() {
    // Each tab is told the current type, not just the chosen one, so the others can drop their
    // selected look. Handles without a tab component are skipped.
    for (const ObjectHandle& handle : PetListTabViews)
        if (auto* tab = parts::ComponentOf<PetListTabView>(handle)) tab->OnChangeTab(curTab);
}

void PetListPopup::ShowInventoryWithTab(PetListTabType tabType) {
    curTab = tabType;
    UpdateInventory();
}

void PetListPopup::UpdateInventory() {
    // The mediator's signals also arrive while the popup is closed; this stops them from filling a
    // grid nobody sees. Show brings it up to date later.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    PetListInventoryView* grid = Inventory();
    if (show && grid && hero) {
        config::ConfigManager* configs = ListConfigsOf(binder);
        // The filter is rebuilt from curTab each time, so the tab must be stored before this runs,
        // as ShowInventoryWithTab does. Missing tables are handed to the comparer as null.
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(
            grid, config::InventoryType::PET, std::make_shared<GetPetRule>(curTab),
            std::make_shared<PetPowerComparer>(*hero, configs ? configs->GetConfig<config::PetConfig>() : nullptr,
                                               configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr)));
    }
    // Comes after the dispatch because it reads the grid's collectdata. It also runs when nothing
    // was dispatched, so the shortcut still matches what the grid holds.
    CheckEnableShortCut();
}

void PetListPopup::CheckEnableShortCut() {
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    const PetListInventoryView* grid = Inventory();
    // A missing grid counts as an empty one, so the player is still offered the shortcut.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(ui::ShortCutFindItem::FindItemType::PET);
}

void PetListPopup::SellAll() {
    // Only opens the bulk-sale popup. The grid changes later, when the mediator hears
    // OnSellAllEquipmentSuccessSignal.
    DispatchFrom<ShowSellAllEquipmentPopupSignal>(RegisteredBinder(), config::EquipmentCombinedType::PET);
}

void PetListPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    PetListPopup& popup = GetView();
    // Payloads are ignored because UpdateInventory reads the hero's pets afresh. The popup is
    // captured by reference, so these listeners must be gone before it is; OnRemove sees to that.
    const auto refill = [&popup] { popup.UpdateInventory(); };
    removals.push_back(ListenIgnoringPayload<OnSellAllEquipmentSuccessSignal>(*binder, refill));
    removals.push_back(ListenIgnoringPayload<UpdatePetListInventorySignal>(*binder, refill));
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, refill));
}

void PetListPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Clearing makes a second call harmless, which matters because the destructor calls OnRemove
    // again after a normal removal.
    removals.clear();
}

PetListPopupMediator::~PetListPopupMediator() { OnRemove(); }

void ShowPetListPopupCmd::Execute() {
    GetInstance<PetListPopup>().Show();
    // Metrics are optional: the popup is already showing, and without the service only the
    // tracking is skipped.
    if (const auto metric = binder.TryGet<dungeon::Metric>()) {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        // Read once so that the scene event and the start of its timing carry the same moment;
        // without a clock both get 0.
        const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
        metric->SendGeneralScene(dungeon::SceneLocation::pet, now);
        metric->StartTrackGeneralScene(dungeon::SceneLocation::pet, now);
    }
}

void RegisterPetListComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("PetListPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<PetListPopup>();
        // The names on the left must match the fields in the prefab data. Only addresses are
        // recorded here; the handles become usable once OnPopupAwake resolves the links.
        dungeon::LinkAll(popup.links, f,
                         {{"InventoryView", &popup.InventoryView}, {"resourcesContainer", &popup.resourcesContainer},
                          {"btn_sellAll", &popup.btn_sellAll}, {"shortCutFindItem", &popup.shortCutFindItem}});
        dungeon::LinkList(popup.links, f, "PetListTabViews", popup.PetListTabViews);
    });
    registry.Register("PetListTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<PetListTabView>();
        ui::AbsTabView<PetListTabType>::Link(tab, f);
    });
    registry.Register("PetListInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<PetListInventoryView>();
        dungeon::LinkAll(grid.links, f, {{"inventoryRect", &grid.inventoryRect}});
    });
    // Has no linked fields. The name matches the last part of kRowPath, and the item cells are not
    // registered here because the row maps them itself in OnInstantiateItem.
    registry.Register("PetListInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<PetListInventoryRowView>(); });
}

}  // namespace features
