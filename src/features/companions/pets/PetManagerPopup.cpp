/*
 * Runs the screen where one pet is inspected and given equipment. ShowPetManagerPopupCmd first
 * records the pet as selected in the play state and then shows the popup, whose cells and buttons
 * find the pet through SelectedPet. UpdateData is the central refresh: it looks the pet up again
 * by collect id, redraws the info panel and refills the grid, or goes back if the pet is no longer
 * owned. The mediator turns results such as equipping, enhancing, locking and selling into that
 * refresh, a lighter refill or a way back. Hiding or disabling the popup clears the selection.
 */
#include "features/companions/pets/PetManagerPopup.h"

#include <memory>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/pets/PetEquipmentParameters.h"
#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/SelectedPet.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentStatDiff.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/ShowItemComparerParameter.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "config/economy/equipment/EquipmentInventoryRules.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::InventoryType;
using platform::engine::ObjectHandle;

namespace {

std::shared_ptr<config::ConfigManager> ManagerConfigsOf(const platform::inject::InjectionBinder* binder) {
    // Returns an owning pointer, so the manager stays alive while a caller works with it;
    // AutoEquip also hands it on to its parameter.
    return binder ? binder->TryGet<config::ConfigManager>() : nullptr;
}

bool IsManagerTab(InventoryType tab) {
    // The tabs for which UpdateInventory builds an equipment filter and order. A type outside this
    // list is dispatched with neither.
    return tab == InventoryType::WEAPON || tab == InventoryType::ARMOR || tab == InventoryType::ACCESORIES ||
           tab == InventoryType::COSMETIC;
}

}  // namespace

const std::vector<dungeon::WidgetBinding<PetManagerInventoryItemView>>& PetManagerInventoryItemView::WidgetBindings() {
    using View = PetManagerInventoryItemView;
    // Built once and shared by all cells; the two entries add the rune table and the
    // stat-difference mark that OnShow fills in.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureWithSkillsBindings<View>({
        {"table_rune", [](View& v) -> ObjectHandle& { return v.table_rune; }},
        {"wg_statDiff", [](View& v) -> ObjectHandle& { return v.wg_statDiff; }},
    });
    return table;
}

const userdata::EquipmentCollectData* PetManagerInventoryItemView::GetCurrentEquipEquipped() const {
    // Compares against the selected pet's gear, not the hero's own. The result points into the
    // hero's data and may be null, so callers test it and use it at once.
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::PetCollectData* pet = hero ? SelectedPet(*hero) : nullptr;
    // Without a stored piece there is no equipment type to choose a slot by, so OnShow must fill
    // EquipmentCollectData before asking.
    if (pet == nullptr || !EquipmentCollectData) return nullptr;
    return config::PetUtilities::GetEquipmentEquippedInSlot(*hero, *pet, EquipmentCollectData->configId.EquipmentType);
}

void PetManagerInventoryItemView::OnShow(const userdata::ICollectData& item) {
    const userdata::EquipmentCollectData* piece = item.AsEquipment();
    if (piece == nullptr) return;
    // Stored before the stat comparison at the end, which reads the piece's type back through
    // GetCurrentEquipEquipped. Set later, that comparison would use the previous piece's slot, or
    // none on a first showing.
    EquipmentCollectData = *piece;
    const auto configs = ManagerConfigsOf(RegisteredBinder());
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    InventoryTools::ShowEquipmentInInventory(configs.get(), hero, *piece, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                             sp_rarity, sp_icon, false);
    // Shares lb_leftTop with the call above, so keep it second.
    InventoryTools::ShowAwakenLevel(configs.get(), *piece, lb_leftTop, awakenLevelView);
    EquipmentInventoryItemView::UpdateRune(*piece, table_rune);
    EquipmentInventoryItemView::PassiveSkillIcon(configs.get(), *piece, skillIcon);
    // Gives the difference against what the pet wears in the same slot; a null second piece means
    // there is nothing to compare with.
    EquipmentStatDiff::CheckAndShowStatDiff(configs.get(), *piece, GetCurrentEquipEquipped(), wg_statDiff);
}

void PetManagerInventoryItemView::ClickItem() {
    // OnShow returns early for a record that is not equipment and leaves the earlier copy in
    // place. Testing collectData as well stops a tap from opening that older piece.
    if (!EquipmentCollectData || !collectData || collectData->AsEquipment() == nullptr) return;
    const userdata::EquipmentCollectData* worn = GetCurrentEquipEquipped();
    // Stays null when the slot is empty, so the comparison popup then gets only the tapped piece
    // on the right.
    std::shared_ptr<const IItem> left = worn ? std::make_shared<EquipmentItem>(*worn) : nullptr;
    // The PET target tells the comparison that the piece is meant for the pet and not for the
    // hero.
    DispatchFrom<ShowItemComparerPopupSignal>(
        RegisteredBinder(), GeneratEquipmentComparerParameter(std::move(left), std::make_shared<EquipmentItem>(*EquipmentCollectData),
                                                           config::EquipmentTarget::PET, false));
}

void PetManagerInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<PetManagerInventoryItemView>(item);
    // One badge per cell, made at creation and reused by each OnShow.
    cell.awakenLevelView = MakeAwakenBadgeUnder(cell.RegisteredBinder(), item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    // The handler holds a reference to the cell, which is the component mapped onto this same
    // item, so the two belong together.
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void PetManagerInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // Keeps a factory that was set before waking; otherwise rows are built from templates through
    // the binder captured here.
    if (!make) make = [binder = RegisteredBinder()](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
    // The buttons only send requests or open popups. The view does not change the inventory
    // itself; results come back as signals to the mediators.
    parts::OnClick(btn_buyslot, [this] { DispatchFrom<ShowInventoryExpandPopupSignal>(RegisteredBinder()); });
    parts::OnClick(btn_autoEquip, [this] { AutoEquip(); });
    parts::OnClick(btn_unequip, [this] { Unequip(); });
}

void PetManagerInventoryView::UpdateSlotCount() {
    // Expansion can succeed while this view is hidden, in which case the label is left alone.
    if (Owner().ActiveInHierarchy()) ShowFreeSlotCount(RegisteredBinder(), lb_slotcount);
}

void PetManagerInventoryView::AutoEquip() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::PetCollectData* pet = hero ? SelectedPet(*hero) : nullptr;
    const auto configs = ManagerConfigsOf(binder);
    // Works for the selected pet only; with no selection the button does nothing.
    if (pet == nullptr || !configs) return;
    const auto equipment = configs->GetConfig<config::EquipmentConfig>();
    const auto awaken = configs->GetConfig<config::AwakenEquipmentConfig>();
    if (!equipment || !awaken) return;
    // Held as copies of the records, so the proposal does not depend on the inventory staying
    // unchanged while the popup is open.
    std::vector<userdata::EquipmentCollectData> proposal =
        config::PetUtilities::GetListequipmentStrongerThanCurrentEquippedEquipment(*pet, *hero, *equipment, *awaken);
    // An empty proposal ends in a tooltip, so the auto-equip popup is not opened with nothing in
    // it.
    if (proposal.empty()) {
        DispatchFrom<dungeon::ShowTooltipPopupSignal>(
            binder, dungeon::ShowTooltipParameter{av::LocalizationText::GetString(kNothingToAutoEquipKey, true)});
        return;
    }
    std::shared_ptr<IAutoEquipEquipmentParameter> parameter =
        std::make_shared<AutoEquipEquipmentToPetParameter>(*pet, std::move(proposal), *hero, configs);
    // Nothing is equipped yet: this opens the popup with the proposal, and
    // OnAutoEquipEquipmentSuccessSignal later brings the refresh.
    DispatchFrom<ShowAutoEquipEquipmentPopupSignal>(binder, std::move(parameter));
}

void PetManagerInventoryView::Unequip() {
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::PetCollectData* pet = hero ? SelectedPet(*hero) : nullptr;
    // A pet that wears nothing sends no request, so no needless success signal has to be handled.
    if (pet == nullptr || config::PetUtilities::GetListEquipmentEquipped(*pet, *hero).empty()) return;
    std::shared_ptr<IUnequipAllEquipmentParameter> parameter =
        std::make_shared<UnequipAllEquipmentOfPetParameter>(*pet, *hero);
    DispatchFrom<UnequipAllEquipmentSignal>(RegisteredBinder(), std::move(parameter));
}

void PetManagerInventoryMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // Keeping the signal itself, not the binder, lets OnRemove detach from the same object that
    // OnRegister attached to. It may be null, and both methods test for that.
    expanded = binder.TryGet<OnExpandInventorySuccessSignal>();
}

void PetManagerInventoryMediator::OnRegister() {
    // The handle is the only way to take this listener off again, so it has to be kept until
    // OnRemove.
    if (expanded) expandedHandle = expanded->AddListener([this] { GetView().UpdateSlotCount(); });
}

void PetManagerInventoryMediator::OnRemove() {
    if (expanded) expanded->RemoveListener(expandedHandle);
}

features::PetManagerInventoryView* PetManagerPopup::Inventory() const {
    return parts::ComponentOf<features::PetManagerInventoryView>(PetManagerInventoryView);
}

ui::ShortCutFindItem* PetManagerPopup::ShortCut() const {
    return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem);
}

void PetManagerPopup::OnPopupAwake() {
    // Comes first because the tab, info, resource and shortcut handles used below are resolved by
    // it.
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    // Tab views and kTabOrder are paired by index up to the shorter length, so the order of the
    // linked views in the prefab decides which type each one gets.
    for (std::size_t i = 0; i < tabView.size() && i < std::size(kTabOrder); ++i) {
        auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(tabView[i]);
        if (tab == nullptr) continue;
        // Runs for the cosmetic tab too, before it is hidden. Hiding it instead of leaving it out
        // keeps the indexes of the other tabs in step with kTabOrder.
        tab->Init(kTabOrder[i], [this](InventoryType type) { ShowInventoryWithTab(type); });
        // Pets wear no cosmetics.
        if (kTabOrder[i] == InventoryType::COSMETIC) parts::SetShown(tabView[i], false);
    }
    // The info panel is a template made at run time. If the holder, the template or its component
    // is missing, petInfoContainer is not set here, which is why later uses test it.
    if (platform::engine::SceneObject* holder = wg_info.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, PetInfoContainer::kTemplatePath, *holder))
            petInfoContainer = made->GetComponent<PetInfoContainer>();
    // Every way out goes back to the screen the manager was opened from (the
    // pet list, hidden under it), not to an empty screen.
    if (petInfoContainer != nullptr) petInfoContainer->ListenerOnClose([this] { BackPopup(nullptr); });
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        // Places the shortcut over the grid's area, where it stands in for the rows when a tab has
        // none.
        if (features::PetManagerInventoryView* grid = Inventory()) shortCut->Anchor(grid->inventoryRect);
        shortCut->Hide();
    }
}

void PetManagerPopup::Hide() {
    BasePopup::Hide();
    // Undoes the SelectPet of ShowPetManagerPopupCmd. A selection left behind would keep
    // SelectedPet answering after the screen is closed.
    if (const auto state = core::Service::Get<app::GameStaticData>()) state->UnSelectPet();
}

void PetManagerPopup::OnPopupDisable() {
    // Also when the popup goes with its scene: the equip buttons target the
    // hero again.
    if (const auto state = core::Service::Get<app::GameStaticData>()) state->UnSelectPet();
}

void PetManagerPopup::Show(const userdata::PetCollectData& pet) {
    // Must come before the tabs and the data, since both ShowInventoryWithTab and UpdateInventory
    // do nothing while the popup is inactive.
    Owner().SetActive(true);
    curTab = InventoryType::WEAPON;
    // Stored before UpdateData, which takes the collect id from it. The rest of the passed record
    // is soon replaced by the owned one.
    petCollectData = pet;
    ShowTab();
    // Also the ownership check: a pet that is no longer in the inventory sends the popup straight
    // back.
    UpdateData();
}

void PetManagerPopup::ShowTab() {
    for (const ObjectHandle& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle)) tab->OnChangeTab(curTab);
}

void PetManagerPopup::UpdateData() {
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    // The held copy goes out of date when the pet is enhanced, awakened or locked, so the current
    // record is fetched by collect id and the copy serves only as the key.
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    const userdata::PetCollectData* owned =
        inventory && petCollectData ? inventory->GetPetCollectData(petCollectData->collectID) : nullptr;
    // Reached when the pet has been sold or when there is no hero, inventory or stored pet. Past
    // this point hero is known to be non-null, because owned came from it.
    if (owned == nullptr) {
        BackPopup(nullptr);
        return;
    }
    // Copied by value, so the popup does not hold a pointer into the inventory that a later
    // removal would leave dangling.
    petCollectData = *owned;
    if (petInfoContainer != nullptr) {
        petInfoContainer->Show(std::make_shared<PetItem>(*owned), true, hero);
        // Set after Show, from the equipped data, so the mark follows the pet that is the
        // companion now.
        petInfoContainer->SetActiveWgInUse(hero->GetPetEquippedData().IsEquipped(owned->collectID));
    }
    UpdateInventory();
}

void PetManagerPopup::Reshow() {
    // Goes through Show, so the tab returns to WEAPON. Nothing happens if no pet has been shown
    // yet.
    if (petCollectData) Show(*petCollectData);
}

void PetManagerPopup::UpdateInventory() {
    // Refills are also asked for by signals that arrive while the popup is hidden.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    features::PetManagerInventoryView* grid = Inventory();
    if (show && grid) {
        std::shared_ptr<const userdata::IGetCollectDataRule> rule;
        std::shared_ptr<const userdata::CollectDataComparer> order;
        // For any other tab both pointers stay null and the request is still dispatched with them,
        // so the grid is asked to show the tab either way.
        if (IsManagerTab(curTab)) {
            rule = MakeGetEquipmentWithTypeRule(curTab, RegisteredContext());
            order = MakeEquipmentPowerComparer(RegisteredContext());
        }
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(grid, curTab, std::move(rule), std::move(order)));
    }
    // Reads the grid's collectdata, so it has to follow the dispatch.
    CheckEnableShortCut();
}

void PetManagerPopup::ShowInventoryWithTab(InventoryType tabType) {
    // Tested before curTab changes, so a tab-change signal heard while hidden neither moves the
    // tab nor marks a category as seen.
    if (!Owner().ActiveInHierarchy()) return;
    curTab = tabType;
    NotifySeenCategory(tabType);
    UpdateInventory();
}

// Differs from UpdateInventory in also marking the current tab's category as seen, because it
// takes the path of a tab tap.
void PetManagerPopup::UpdateInventoryView() { ShowInventoryWithTab(curTab); }

void PetManagerPopup::OnEquipSuccess(const std::shared_ptr<const IItem>& item) {
    // Serves both the equip and the unequip signal, so an item here may just have been put on or
    // taken off.
    if (!Owner().ActiveInHierarchy() || !item) return;
    // A piece of gear changes the pet's figures and the grid, so everything is refreshed and the
    // popup stays open.
    if (EquipmentOf(*item) != nullptr) {
        UpdateData();
        return;
    }
    // The pet itself was made the companion or released, which ends the visit. For example, with
    // pet 12 open, an item for pet 12 goes back, while one for pet 5 is ignored.
    if (PetOf(*item) != nullptr && petCollectData && item->collectID() == petCollectData->collectID) BackPopup(nullptr);
}

void PetManagerPopup::OnSell() {
    // The guard keeps a sale made elsewhere, while this popup is hidden, from triggering a step
    // back.
    if (Owner().ActiveInHierarchy()) BackPopup(nullptr);
}

void PetManagerPopup::NotifySeenCategory(InventoryType tabType) {
    // The tab type is translated through EquipmentTabOf, the same lookup that supplies the
    // shortcut's target in CheckEnableShortCut.
    if (const auto state = app::PlayState()) state->SetHasSeenEquipmentWithCategory(EquipmentTabOf(tabType).seenCategory);
}

void PetManagerPopup::CheckEnableShortCut() {
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    const features::PetManagerInventoryView* grid = Inventory();
    // A missing grid is treated as empty. The shortcut's target depends on the tab, so curTab must
    // be up to date by now.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(EquipmentTabOf(curTab).findItem);
}

void PetManagerPopupMediator::UpdateData() {
    PetManagerPopup& popup = GetView();
    // PetManagerPopup::UpdateData has no such test of its own and goes back when the pet is gone;
    // without this guard a signal heard while hidden could close a different screen.
    if (popup.Owner().ActiveInHierarchy()) popup.UpdateData();
}

void PetManagerPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    PetManagerPopup& popup = GetView();
    // These two listeners need the payload, because OnEquipSuccess treats gear and pets
    // differently; the refreshes below read the hero's data again and can ignore theirs.
    const auto onEquip = [&popup](std::shared_ptr<const IItem> item) { popup.OnEquipSuccess(item); };
    const auto update = [this] { UpdateData(); };
    removals.push_back(ListenTo<OnEquipEquipmentSuccessSignal>(*binder, onEquip));
    removals.push_back(ListenTo<OnUnequipEquipmentSuccessSignal>(*binder, onEquip));
    removals.push_back(ListenIgnoringPayload<OnEnhanceEquipmentSuccessSignal>(*binder, update));
    removals.push_back(ListenIgnoringPayload<OnSellOneEquipmentSuccessSignal>(*binder, [&popup] { popup.OnSell(); }));
    removals.push_back(ListenIgnoringPayload<OnLockEquipmentSuccessSignal>(*binder, update));
    removals.push_back(ListenIgnoringPayload<OnUnlockEquipmentSuccessSignal>(*binder, update));
    removals.push_back(ListenIgnoringPayload<OnAwakenEquipmentSuccessSignal>(*binder, update));
    removals.push_back(ListenTo<ChangeEquipmentInventoryTabSignal>(
        *binder, [&popup](InventoryType tab) { popup.ShowInventoryWithTab(tab); }));
    // Bulk selling leaves the pet itself out of the question, so only the current tab is shown
    // again and the info panel is not redrawn.
    removals.push_back(ListenIgnoringPayload<OnSellAllEquipmentSuccessSignal>(*binder, [&popup] { popup.UpdateInventoryView(); }));
    removals.push_back(ListenIgnoringPayload<OnAutoEquipEquipmentSuccessSignal>(*binder, update));
    removals.push_back(ListenIgnoringPayload<OnUnequipAllEquipmentSuccessSignal>(*binder, update));
    // The one listener that can bring the popup up from hidden, as Show activates it.
    removals.push_back(ListenIgnoringPayload<ReShowPetManagerPopupSignal>(*binder, [&popup] { popup.Reshow(); }));
    // A purchase may add gear, so the grid is refilled without touching the tab or the seen mark.
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
}

void PetManagerPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

// Covers a mediator destroyed without OnRemove. The listeners capture the popup and this object,
// so none may outlive them; after a normal removal the list is empty and nothing happens.
PetManagerPopupMediator::~PetManagerPopupMediator() { OnRemove(); }

void ShowPetManagerPopupCmd::Execute(userdata::PetCollectData pet) {
    // The selection has to be in place before Show, because filling the grid makes each cell ask
    // SelectedPet which gear to compare with.
    app::PlayState()->SelectPet(std::make_shared<const userdata::PetCollectData>(pet));
    GetInstance<PetManagerPopup>().Show(pet);
}

void RegisterPetManagerComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("PetManagerPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<PetManagerPopup>();
        // Field names on the left come from the prefab data; the handles stay unresolved until
        // OnPopupAwake.
        dungeon::LinkAll(popup.links, f,
                         {{"wg_info", &popup.wg_info}, {"PetManagerInventoryView", &popup.PetManagerInventoryView},
                          {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}});
        // The order of this list matters: OnPopupAwake gives each entry its inventory type by
        // index.
        dungeon::LinkList(popup.links, f, "tabView", popup.tabView);
    });
    registry.Register("PetManagerInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<features::PetManagerInventoryView>();
        // Resolved by the view's own OnViewAwake, separately from the popup's links.
        dungeon::LinkAll(grid.links, f,
                         {{"lb_slotcount", &grid.lb_slotcount}, {"btn_buyslot", &grid.btn_buyslot},
                          {"btn_autoEquip", &grid.btn_autoEquip}, {"btn_unequip", &grid.btn_unequip},
                          {"inventoryRect", &grid.inventoryRect}});
    });
    // Needs no links; its cells are mapped when the row instantiates them.
    registry.Register("PetManagerInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<PetManagerInventoryRowView>(); });
}

}  // namespace features
