/*
 * Runs the screen where an item is awakened with other items as materials. The show command puts
 * the main item into the shared awaken selection and then shows the popup, whose tabs lead to
 * UpdateInventory; that dispatches a rule and an order for the grid to list candidates by. A click
 * on a cell sends an add or remove signal for its item, judged against the same selection. The
 * mediators bring results back as signals, and UpdateLayout then reloads the main item, empties
 * the selection and shows the popup afresh.
 */
#include "features/equipment/ui/AwakenEquipmentPopup.h"

#include <string>
#include <utility>

#include "services/state/PlayState.h"
#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/pets/PetConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/companions/pets/PetInventoryRules.h"
#include "features/equipment/AwakenEquipmentInventoryOverlay.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/PetItem.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::InventoryType;
using platform::engine::ObjectHandle;

namespace {

// Decides both which tabs a pet gets in ActiveTab and when UpdateInventory lists by the pet rule,
// so a new pet tab has to be added here to work in either place.
bool IsPetTab(InventoryType tab) {
    return tab == InventoryType::PET || tab == InventoryType::PET_ALL || tab == InventoryType::PET_LEGENDARY ||
           tab == InventoryType::PET_RARE || tab == InventoryType::PET_MAGIC;
}

// ANCIENT counts as equipment here for the sake of UpdateInventory; ActiveTab sorts that tab out
// before it asks.
bool IsEquipmentTab(InventoryType tab) {
    return tab == InventoryType::WEAPON || tab == InventoryType::ARMOR || tab == InventoryType::ACCESORIES ||
           tab == InventoryType::COSMETIC || tab == InventoryType::ANCIENT;
}

}  // namespace

// The candidates.

const std::vector<dungeon::WidgetBinding<AwakenEquipmentInventoryItemView>>&
AwakenEquipmentInventoryItemView::WidgetBindings() {
    using View = AwakenEquipmentInventoryItemView;
    // Built once, on the first call, and shared by the cells. The entries return references, so a
    // binding writes straight into the handle of the view it is given.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureWithSkillsBindings<View>({
        {"table_rune", [](View& v) -> ObjectHandle& { return v.table_rune; }},
        {"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }},
    });
    return table;
}

// Wraps the cell's data anew on each call, so two results for one cell are different pointers.
// Compare them by collectID and EnhanceItemType, as OnRemoveMaterial does. A cell without data, or
// with data that is neither equipment nor a pet, gives null.
std::shared_ptr<const IItem> AwakenEquipmentInventoryItemView::Item() const {
    if (!collectData) return nullptr;
    if (const userdata::EquipmentCollectData* piece = collectData->AsEquipment())
        return std::make_shared<EquipmentItem>(*piece);
    if (const userdata::PetCollectData* pet = collectData->AsPet()) return std::make_shared<PetItem>(*pet);
    return nullptr;
}

void AwakenEquipmentInventoryItemView::OnShow(const userdata::ICollectData& item) {
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // The config manager may be missing; it is then handed on as null and the drawing still goes
    // ahead.
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    switch (item.collectType()) {
        case userdata::CollectType::PET:
            if (const userdata::PetCollectData* pet = item.AsPet()) {
                InventoryTools::ShowPetInInventory(configs.get(), *pet, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                                   sp_rarity, sp_icon);
                InventoryTools::ShowAwakenLevel(configs.get(), *pet, lb_leftTop, awakenLevelView);
            }
            // A cell can be shown again with another item, so the parts a pet does not use are
            // switched off here in case equipment was drawn in it before.
            EquipmentInventoryItemView::DisableRune(table_rune);
            EquipmentInventoryItemView::DisableSkillIcon(skillIcon);
            return;
        case userdata::CollectType::EQUIPMENT:
            if (const userdata::EquipmentCollectData* piece = item.AsEquipment()) {
                InventoryTools::ShowEquipmentInInventory(configs.get(), CurrentHero(RegisteredContext()), *piece,
                                                         lb_name, lb_tier, lb_rightTop, lb_leftTop, sp_rarity, sp_icon,
                                                         false);
                InventoryTools::ShowAwakenLevel(configs.get(), *piece, lb_leftTop, awakenLevelView);
                EquipmentInventoryItemView::UpdateRune(*piece, table_rune);
                // The skill icon table does not reach the cells yet.
                EquipmentInventoryItemView::DisableSkillIcon(skillIcon);
            }
            return;
        default:
            return;
    }
}

std::vector<std::shared_ptr<dungeon::IOverlay>> AwakenEquipmentInventoryItemView::Overlay() {
    // Without a selection there is nothing to mark against, so the cell gets no overlay at all.
    const auto selection = AwakenSelection();
    if (!selection) return {};
    auto overlay = std::make_shared<AwakenEquipmentInventoryOverlay>(*selection, wg_select.Get());
    overlay->SetItem(Item());
    return {overlay};
}

void AwakenEquipmentInventoryItemView::Tooltip(const char* key) const {
    DispatchFrom<dungeon::ShowTooltipPopupSignal>(ViewBinder(*this),
                                                  dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

// Toggles the cell's item as a material. Removal is tested first, so a chosen item can still be
// taken out when the selection is full or the level limit is reached; the two limits hold back
// additions alone.
void AwakenEquipmentInventoryItemView::ClickItem() {
    const std::shared_ptr<const IItem> item = Item();
    const auto selection = AwakenSelection();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto logics = binder ? binder->TryGet<ItemLogics>() : nullptr;
    // All three are needed below: the item to send, the selection to test it against and the
    // logics to work out the level.
    if (!item || !selection || !logics) return;
    if (selection->IsMaterial(*item)) {
        DispatchFrom<RemoveAwakenEquipmentMaterialSignal>(binder, item);
    } else if (selection->MaterialCount() >= kMaxMaterials) {
        Tooltip("AWAKEN_REACH_MAX_MATERIAL");
        // Leaves without a redraw, as the selection has not changed.
        return;
    } else {
        // With no main item, or no logic for its kind, the level limit cannot be known and is not
        // applied.
        const std::shared_ptr<const IItem>& main = selection->MainEquipment();
        IItemLogic* logic = main ? logics->GetIItemLogic(main->EnhanceItemType()) : nullptr;
        // The progress counts the materials already chosen, with the soul link bonus, but not the
        // clicked one. The last material may therefore overshoot: with a maximum of 5, a progress
        // of 4.8 still lets one more in, while 5.0 refuses it.
        const float reached =
            selection->GetLevelProgress(*logics, selection->GetMaterialsExpWithSoulLink(*logics, SoulLinkBonusOf(binder)));
        if (logic != nullptr && reached >= static_cast<float>(logic->GetAwakenMaxLevel())) {
            Tooltip("AWAKEN_REACH_MAX_LEVEL");
            return;
        }
        DispatchFrom<AddAwakenEquipmentMaterialSignal>(binder, item);
    }
    // The mark follows the selection.
    Show(collectData);
}

// Redraws the cell when its item has left the selection by some other way than a click on it. Kind
// and id must both match, so an item of another kind that happens to have the same id, say 7, does
// not redraw this cell. An inactive cell is skipped.
void AwakenEquipmentInventoryItemView::OnRemoveMaterial(const IItem& item) {
    if (!Owner().ActiveInHierarchy() || !collectData) return;
    const std::shared_ptr<const IItem> shown = Item();
    if (shown && shown->collectID() == item.collectID() && shown->EnhanceItemType() == item.EnhanceItemType())
        Show(collectData);
}

void AwakenEquipmentInventoryItemMediator::OnRegister() {
    if (binder == nullptr) return;
    AwakenEquipmentInventoryItemView& view = GetView();
    // The listener holds a plain reference to the view, so it must be removed before the view goes
    // away.
    removal = ListenTo<OnRemoveAwakenEquipmentMaterialSignal>(*binder, [&view](std::shared_ptr<const IItem> item) {
        if (item) view.OnRemoveMaterial(*item);
    });
}

void AwakenEquipmentInventoryItemMediator::OnRemove() {
    if (removal) removal();
    // Emptied after use, so a second call does nothing. That matters because the destructor calls
    // OnRemove again after a regular removal.
    removal = nullptr;
}

// Covers a mediator that is destroyed while still registered; its listener would otherwise outlive
// it.
AwakenEquipmentInventoryItemMediator::~AwakenEquipmentInventoryItemMediator() { OnRemove(); }

void AwakenEquipmentInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<AwakenEquipmentInventoryItemView>(item);
    // Made as the cell is set up, because OnShow passes awakenLevelView on when it draws the
    // level.
    cell.awakenLevelView = MakeAwakenBadgeUnder(ViewBinder(cell), item, AwakenEquipmentInventoryItemView::kBadgeX,
                                                AwakenEquipmentInventoryItemView::kBadgeY);
    // A new cell starts unmarked; the overlay is given this same object to work on.
    parts::SetShown(cell.wg_select, false);
    // A touch area the template already has is kept with its own size; one added here takes the
    // widget's size.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

// The grid.

void AwakenEquipmentInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A maker that was set before the view awakes is kept. The default one holds the binder found
    // at this moment and does not look it up again.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
    parts::OnClick(btn_buyslot, [this] { DispatchFrom<ShowInventoryExpandPopupSignal>(ViewBinder(*this)); });
}

// The listed items are ignored on purpose: the count comes from the hero's whole inventory, so it
// does not shrink with the tab's filter.
void AwakenEquipmentInventoryView::OnShowInventory(const std::vector<userdata::ICollectData>&,
                                                   const dungeon::ShowInventoryParameter&) {
    UpdateSlotCount();
}

void AwakenEquipmentInventoryView::UpdateSlotCount() { ShowSlotCount(ViewBinder(*this), lb_slotcount); }

void AwakenEquipmentInventoryView::ShowSlotCount(const platform::inject::InjectionBinder* binder,
                                                 const ObjectHandle& label) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    // Without a hero the label keeps its former text. Otherwise 35 pieces in 60 slots read as
    // 35/60.
    if (!heroes || heroes->GetMainCharacterData() == nullptr) return;
    parts::SetText(label, std::to_string(heroes->GetNumOfEquipmentInInventory()) + "/" +
                                     std::to_string(heroes->GetCurrentInventorySlot()));
}

void AwakenEquipmentInventoryMediator::OnRegister() {
    if (binder == nullptr) return;
    AwakenEquipmentInventoryView& view = GetView();
    // The payload is not needed, since UpdateSlotCount reads both numbers from the hero's
    // inventory again.
    removal = ListenIgnoringPayload<OnExpandInventorySuccessSignal>(*binder, [&view] { view.UpdateSlotCount(); });
}

void AwakenEquipmentInventoryMediator::OnRemove() {
    if (removal) removal();
    // Cleared so that the destructor's call after a regular OnRemove finds nothing left to do.
    removal = nullptr;
}

AwakenEquipmentInventoryMediator::~AwakenEquipmentInventoryMediator() { OnRemove(); }

// The screen.

AwakenEquipmentInventoryView* AwakenEquipmentPopup::Inventory() const {
    // Looked up through the handle on each call instead of being cached. The result is null when
    // the part or its component is missing, so callers have to check it; the same goes for the
    // accessors below.
    return parts::ComponentOf<AwakenEquipmentInventoryView>(inventoryView);
}

AwakenMaterialContainer* AwakenEquipmentPopup::Materials() const {
    return parts::ComponentOf<AwakenMaterialContainer>(MaterialContainer);
}

features::AwakenEquipmentStatContainer* AwakenEquipmentPopup::Stats() const {
    return parts::ComponentOf<features::AwakenEquipmentStatContainer>(AwakenEquipmentStatContainer);
}

// Gives the first tab whose type matches, or null. The type comes from Init, so the search is
// meaningful after OnPopupAwake has run.
EquipmentInventoryTabView* AwakenEquipmentPopup::Tab(InventoryType type) const {
    for (const auto& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle); tab && tab->tabType == type) return tab;
    return nullptr;
}

ui::ShortCutFindItem* AwakenEquipmentPopup::ShortCut() const {
    return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem);
}

void AwakenEquipmentPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // A tab gets its type from its position, so the template's tabView list must follow the order
    // of kTabOrder. The double bound lets either list be shorter; tabs beyond kTabOrder are not
    // set up and get no callback.
    for (std::size_t i = 0; i < tabView.size() && i < std::size(kTabOrder); ++i)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(tabView[i]))
            tab->Init(kTabOrder[i], [this](InventoryType type) { ShowInventoryWithTab(type); });
    AwakenEquipmentInventoryView* grid = Inventory();
    // Needs the links resolved above, as it takes handles and components from the popup's parts. A
    // missing grid passes null, which leaves the shortcut unanchored.
    MakeFeedScreenBarAndShortCut(ViewBinder(*this), resourcesContainer, kTitleKey, [this] { Hide(); }, ShortCut(),
                                 grid ? &grid->inventoryRect : nullptr);
    parts::OnClick(btn_close, [this] { Hide(); });
}

// Sets up the resource bar with its back button and prepares the find-item shortcut. The two are
// independent: without a binder there is no bar, yet the shortcut is still anchored and hidden,
// and without a shortcut the bar is still made.
void MakeFeedScreenBarAndShortCut(const platform::inject::InjectionBinder* binder, const ObjectHandle& resourcesContainer,
                                  const char* titleKey, std::function<void()> back, ui::ShortCutFindItem* shortCut,
                                  const ObjectHandle* gridArea) {
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           std::move(back), av::LocalizationText::GetString(titleKey, true)));
    if (shortCut == nullptr) return;
    shortCut->SetSignals(binder);
    if (gridArea != nullptr) shortCut->Anchor(*gridArea);
    // Starts hidden; in this popup CheckEnableShortCut brings it up once the grid turns out to be
    // empty.
    shortCut->Hide();
}

void AwakenEquipmentPopup::Show(std::shared_ptr<const IItem> item) {
    Owner().SetActive(true);
    // Taken over before the test, so a call without an item also drops the one shown before.
    main = std::move(item);
    if (!main) {
        Hide();
        return;
    }
    ActiveTab(*main);
    if (AwakenMaterialContainer* materials = Materials()) materials->Show(main);
    if (features::AwakenEquipmentStatContainer* stats = Stats()) stats->Show(main);
    // GetTab may answer with the present curTab, so the old value has to be intact until this
    // assignment.
    curTab = GetTab(*main);
    // Show does not fill the grid itself; that is left to the callback the tabs were given in
    // OnPopupAwake.
    ShowTab();
}

// Limits the tabs to the kinds that suit the main item. An ancient piece leaves just the ANCIENT
// tab, a ring leaves weapon, armor, accessory and cosmetic, and an item that is not equipment is
// taken for a pet and leaves the pet tabs.
void AwakenEquipmentPopup::ActiveTab(const IItem& item) {
    const userdata::EquipmentCollectData* piece = EquipmentOf(item);
    const bool ancient =
        piece != nullptr && config::EquipmentTypeMethods::SubType(piece->configId.EquipmentType) ==
                                config::EquipmentSubType::Ancient;
    for (const auto& handle : tabView) {
        const auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle);
        if (tab == nullptr) continue;
        bool shown = false;
        if (piece == nullptr)
            shown = IsPetTab(tab->tabType);
        else if (tab->tabType == InventoryType::ANCIENT)
            shown = ancient;
        else
            shown = !ancient && IsEquipmentTab(tab->tabType);
        parts::SetShown(handle, shown);
    }
}

// Picks the tab to open first, the one of the item's own kind: a helmet opens ARMOR, an amulet
// ACCESORIES, and anything that is not equipment PET_ALL.
InventoryType AwakenEquipmentPopup::GetTab(const IItem& item) const {
    const userdata::EquipmentCollectData* piece = EquipmentOf(item);
    if (piece == nullptr) return InventoryType::PET_ALL;
    switch (piece->configId.EquipmentType) {
        case config::EquipmentType::WEAPON: return InventoryType::WEAPON;
        case config::EquipmentType::CHEST_ARMOR:
        case config::EquipmentType::HELMET:
        case config::EquipmentType::PANT: return InventoryType::ARMOR;
        case config::EquipmentType::RING:
        case config::EquipmentType::AMULET: return InventoryType::ACCESORIES;
        case config::EquipmentType::ANCIENT: return InventoryType::ANCIENT;
        // Cosmetics are recognised by a test instead of being listed one by one. A type that
        // matches nothing keeps the tab that is open.
        default:
            return config::EquipmentTypeMethods::IsCosmetic(piece->configId.EquipmentType) ? InventoryType::COSMETIC
                                                                                            : curTab;
    }
}

void AwakenEquipmentPopup::ShowTab() {
    // The tabs that are not chosen are told as well, so the one losing the choice hears of the
    // change.
    for (const auto& handle : tabView)
        if (auto* tab = parts::ComponentOf<EquipmentInventoryTabView>(handle)) tab->OnChangeTab(curTab);
}

void AwakenEquipmentPopup::ShowInventoryWithTab(InventoryType tab) {
    // Must be set before UpdateInventory, which takes the tab from this member and not from an
    // argument.
    curTab = tab;
    // Opening a tab marks its category as seen; without a play state that step is skipped and the
    // grid is still filled.
    if (const auto state = app::PlayState()) state->SetHasSeenEquipmentWithCategory(EquipmentTabOf(tab).seenCategory);
    UpdateInventory();
}

void AwakenEquipmentPopup::UpdateInventory() {
    // The mediator's signals can arrive while the popup is hidden, for example after a treasure is
    // bought elsewhere. There is no grid to refresh then.
    if (!Owner().ActiveInHierarchy()) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    AwakenEquipmentInventoryView* grid = Inventory();
    const userdata::EquipmentCollectData* piece = main ? EquipmentOf(*main) : nullptr;
    if (show && grid) {
        // Both stay null when the tab fits neither branch, or when the piece or the hero it needs
        // is missing. The grid is still asked to show the tab in that case.
        std::shared_ptr<const userdata::IGetCollectDataRule> rule;
        std::shared_ptr<const userdata::CollectDataComparer> order;
        if (IsEquipmentTab(curTab) && piece != nullptr) {
            rule = MakeGetAwakenEquipmentWithTypeRule(*piece, curTab, RegisteredContext());
            order = MakeEquipmentPowerComparer(RegisteredContext());
        } else if (userdata::MainCharacterData* hero = CurrentHero(RegisteredContext()); IsPetTab(curTab) && hero) {
            // The binder needs no test here, because show could not have been found without it.
            const auto configs = binder->TryGet<config::ConfigManager>();
            // The tab does not prove that the main item is a pet, so this is checked separately;
            // -1 goes to the rule when it is not.
            const int32_t awakenedPet = main && PetOf(*main) ? main->collectID() : -1;
            rule = std::make_shared<GetAwakenPetWithTypeRule>(curTab, *hero, awakenedPet);
            order = std::make_shared<PetPowerComparer>(
                *hero, configs ? configs->GetConfig<config::PetConfig>() : nullptr,
                configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr);
        }
        // The rule and order are moved into the parameter and must not be used after this line.
        show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(grid, curTab, std::move(rule), std::move(order)));
    }
    // Has to follow the dispatch, since it judges by the items the grid holds by then. It also
    // runs when nothing was dispatched.
    CheckEnableShortCut();
}

void AwakenEquipmentPopup::CheckEnableShortCut() {
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    const AwakenEquipmentInventoryView* grid = Inventory();
    // A missing grid counts as an empty one, so the shortcut appears in both cases.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(EquipmentTabOf(curTab).findItem);
}

// Opens the success popup with the picture of the main item as its starting object. Without that
// picture an empty handle is sent, and the popup is still asked for.
void AwakenEquipmentPopup::AwakenSuccess(const std::shared_ptr<const IItem>& item) {
    AwakenMaterialContainer* materials = Materials();
    EquipmentView* picture = materials ? materials->GetMainEquipmentView() : nullptr;
    DispatchFrom<ShowAwakenEquipmentSuccessPopupSignal>(ViewBinder(*this),
                                                        picture ? picture->Owner().Handle() : ObjectHandle{}, item);
}

// Brings the screen up to date after the main item has changed. The item held in main is a
// snapshot, so a fresh one is fetched by its id; when the logic or the hero is missing, the old
// one is used again.
void AwakenEquipmentPopup::UpdateLayout() {
    if (!main) return;
    platform::inject::Context* context = RegisteredContext();
    userdata::MainCharacterData* hero = CurrentHero(context);
    const auto logics = context ? context->Injection().TryGet<ItemLogics>() : nullptr;
    IItemLogic* logic = logics ? logics->GetIItemLogic(main->EnhanceItemType()) : nullptr;
    // The item as the hero owns it now, with its new awaken exp.
    std::shared_ptr<const IItem> owned = logic && hero ? logic->GetItem(*hero, main->collectID()) : main;
    // The hero no longer has the item, so there is nothing left to awaken.
    if (!owned) {
        Hide();
        return;
    }
    // The chosen materials belong to the former state, so they are dropped before the fresh item
    // becomes the main one. This comes before Show for the same reason as in the command: what is
    // drawn there is judged against the selection.
    if (const auto selection = AwakenSelection()) {
        selection->Clear();
        selection->SetMainEquipment(owned);
    }
    Show(std::move(owned));
}

void AwakenEquipmentPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    AwakenEquipmentPopup& popup = GetView();
    // Each listener hands back a function that removes it. They are collected so that OnRemove can
    // undo them together, and a listener added without this would go on using the popup reference.
    removals.push_back(ListenTo<OnAwakenEquipmentSuccessSignal>(
        *binder, [&popup](std::shared_ptr<const IItem> item) { popup.AwakenSuccess(item); }));
    removals.push_back(ListenIgnoringPayload<HideAwakenEquipmentPopupSignal>(*binder, [&popup] { popup.Hide(); }));
    removals.push_back(ListenIgnoringPayload<UpdateAwakenEquipmentPopupSignal>(*binder, [&popup] { popup.UpdateLayout(); }));
    // A purchase may bring new candidates, so just the grid is refreshed; the main item and the
    // chosen materials stay as they are.
    removals.push_back(ListenIgnoringPayload<OnBuyTreasureSuccessSignal>(*binder, [&popup] { popup.UpdateInventory(); }));
}

void AwakenEquipmentPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    // Emptied so that the destructor, which runs OnRemove once more, does not remove the listeners
    // twice.
    removals.clear();
}

AwakenEquipmentPopupMediator::~AwakenEquipmentPopupMediator() { OnRemove(); }

ShowAwakenEquipmentPopupCmd::ShowAwakenEquipmentPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowAwakenEquipmentPopupCmd::Execute(std::shared_ptr<const IItem> item) {
    // Refused before the selection is touched, so a call without an item leaves the current choice
    // alone.
    if (!item) {
        core::DLog::LogError("The awaken screen was asked for no item");
        return;
    }
    // Replaces whatever an earlier visit left in the selection. It must be done before the popup
    // is shown, because the cells read the main item and the materials from it.
    if (const auto selection = AwakenSelection()) {
        selection->Clear();
        selection->SetMainEquipment(item);
    }
    // The item is moved away here, so the selection has to take its share of it first.
    GetInstance<AwakenEquipmentPopup>().Show(std::move(item));
    if (const auto background = binder.TryGet<ui::ShowBackgroundPopupSignal>())
        background->Dispatch(EquipmentPopup::kBackground);
}

void RegisterAwakenEquipmentComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("AwakenEquipmentPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<AwakenEquipmentPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"inventoryView", &popup.inventoryView},
                          {"AwakenEquipmentStatContainer", &popup.AwakenEquipmentStatContainer},
                          {"MaterialContainer", &popup.MaterialContainer}, {"btn_close", &popup.btn_close},
                          {"resourcesContainer", &popup.resourcesContainer},
                          {"shortCutFindItem", &popup.shortCutFindItem}});
        // The order of this list carries meaning: OnPopupAwake gives out the tab types by
        // position.
        dungeon::LinkList(popup.links, f, "tabView", popup.tabView);
    });
    registry.Register("AwakenEquipmentInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<AwakenEquipmentInventoryView>();
        dungeon::LinkAll(grid.links, f,
                         {{"lb_slotcount", &grid.lb_slotcount}, {"btn_buyslot", &grid.btn_buyslot},
                          {"inventoryRect", &grid.inventoryRect}});
    });
    // A row has no fields of its own to link; its cells are fitted out in OnInstantiateItem.
    registry.Register("AwakenEquipmentInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<AwakenEquipmentInventoryRowView>(); });
    // The popup finds its material and stat containers as components on its parts, so their
    // factories are registered along with it.
    RegisterAwakenMaterialComponents(registry);
    RegisterAwakenEquipmentStatComponents(registry);
    RegisterAwakenEquipmentSuccessComponents(registry);
}

}  // namespace features
