/*
 * Runs the rune manager: tabs choose a grid of rune stacks, and beside it stands the detail of a
 * rune, the slots of a piece, or the reforge panel. Two Show overloads set the mode, one for a
 * rune alone and one for a piece being edited. A tab change goes from main tab to sub tab to
 * ShowInventoryWithTab, which redraws the grid and swaps side panels. The mediator turns success
 * signals into calls that reread the piece or redraw. The popup keeps its own copy of the piece,
 * while RuneDataManager holds the choice that cells read.
 */
#include "features/crafting/ui/RuneManagerPopup.h"

#include <fmt/format.h>

#include <exception>
#include <type_traits>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/runes/RuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/ShowInventoryParameter.h"
#include "features/crafting/ReforgeDeveloperComponents.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/EquipmentRuneSlotView.h"
#include "features/crafting/ui/RuneInventoryView.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/ui/RuneManagerPopupEquipmentForge.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/iteminfo/ShortCutFindItem.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/items/CurrentHero.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace parts = platform::ui::parts;
using userdata::RuneType;
using Tab = RuneInventoryTabType;

namespace {

constexpr const char* kCardTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// Null when the binder, the manager or the table is missing. The pointer is borrowed, so it is
// fetched again for each use and not kept.
const config::RuneConfig* RuneTableOf(const platform::inject::InjectionBinder* binder) {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto table = configs ? configs->GetConfig<config::RuneConfig>() : nullptr;
    return table.get();
}

// The piece and the rune the rune screens have chosen.
std::shared_ptr<RuneDataManager> ChosenRunes() { return core::Service::Get<RuneDataManager>(); }

}  // namespace

std::string RuneInventoryTabView::GetTabName(RuneInventoryTabType type) {
    const char* key = "";
    switch (type) {
        case Tab::OFFENSE: key = "RUNE_INVENTORY_TAB_OFFENSE"; break;
        case Tab::DEFENSE: key = "RUNE_INVENTORY_TAB_DEFENSE"; break;
        case Tab::SURVIVAL: key = "RUNE_INVENTORY_TAB_SURVIVAL"; break;
        case Tab::TACTIC: key = "RUNE_INVENTORY_TAB_TACTIC"; break;
        case Tab::ALL_EQUIPPABLE_RUNE: key = "RUNE_INVENTORY_TAB_ALL"; break;
        case Tab::RUNE: key = "RUNE_INVENTORY_TAB_RUNE"; break;
        case Tab::ORE: key = "RUNE_INVENTORY_TAB_REFORGE"; break;
    }
    return av::LocalizationText::GetString(key, true);
}

void RuneManagerPopupEquipmentRuneSlot::Awake() {
    links.Resolve(Owner());
    parts::OnClick(btn_remove, [this] { Remove(); });
}

void RuneManagerPopupEquipmentRuneSlot::Show(const userdata::EquipmentCollectData& piece, int32_t slotIndex,
                                             const config::RuneConfig* runeConfig) {
    // Cleared before the lookup so that a row whose slot is not found holds no rune, and Remove
    // then does nothing instead of acting on the previous piece's rune.
    runeSlot.reset();
    equipmentCollectData = piece;
    slot = slotIndex;
    const userdata::RuneSlot* found = piece.FindRuneSlot(slotIndex);
    if (found == nullptr) {
        parts::SetSprite(sp_icon, "s");
        Hide();
        return;
    }
    // Remove runs later, on a click, so it needs its own copies of the slot and the piece rather
    // than the caller's references.
    runeSlot = *found;
    parts::SetShown(btn_remove, false);
    Owner().SetActive(true);
    const bool removable =
        ShowRuneSlotLine(*found, piece.configId.EquipmentType, runeConfig, sp_icon, lb_desc);
    parts::SetShown(btn_remove, removable);
}

void RuneManagerPopupEquipmentRuneSlot::Hide() { Owner().SetActive(false); }

void RuneManagerPopupEquipmentRuneSlot::Remove() {
    if (!equipmentCollectData || !runeSlot || runeSlot->IsEmpty()) return;
    const config::RuneConfig* table = RuneTableOf(signals);
    if (table == nullptr) {
        core::DLog::LogError("RuneManagerPopupEquipmentRuneSlot: no rune table");
        return;
    }
    int32_t price = 0;
    // The price lookup may throw; it is caught here so that a rune without a price is logged and
    // no confirm popup opens, rather than offering the removal for 0 souls.
    try {
        price = config::RuneUtils::GetUnequipRunePrice(runeSlot->runeType, runeSlot->runeRarity, *table);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("RuneManagerPopupEquipmentRuneSlot: no removal price: {0}", failure.what()));
        return;
    }
    ui::ShowConfirmWithSoulPopupParameter confirm;
    confirm.title = av::LocalizationText::GetString("TITLE_NOTE", true);
    confirm.content = av::LocalizationText::GetString("UNEQUIP_RUNE_TIP", true);
    confirm.soul = price;
    // Nothing is removed until the player accepts. The handler copies the piece, the slot index
    // and the binder pointer and does not hold this row, so a row refreshed or hidden meanwhile
    // cannot change what is removed.
    confirm.onAccept = [binder = signals, piece = *equipmentCollectData, index = slot] {
        DispatchFrom<UnequipRuneSignal>(binder, piece, index);
    };
    DispatchFrom<ui::ShowConfirmWithSoulPopupSignal>(signals, std::move(confirm));
}

void RuneManagerPopupEquipmentSelectInfo::OnViewAwake() {
    links.Resolve(Owner());
    // The card belongs to the scene object made here, and the panel keeps just a pointer to it.
    // Without a holder or template the pointer is not set, which is why Show tests it.
    if (platform::engine::SceneObject* holder = wg_itemInfo.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(ViewBinder(*this), kCardTemplate, *holder))
            equipmentCardInfo = &EquipmentCardInfo::Make(ViewBinder(*this), *made);
    parts::OnClick(btn_close, [this] {
        Hide();
        const std::function<void()> action = onClose;
        if (action) action();
    });
}

RuneManagerPopupEquipmentRuneSlot* RuneManagerPopupEquipmentSelectInfo::Slot(std::size_t index) const {
    return index < Slots.size() ? parts::ComponentOf<RuneManagerPopupEquipmentRuneSlot>(Slots[index]) : nullptr;
}

void RuneManagerPopupEquipmentSelectInfo::Show(const userdata::EquipmentCollectData& piece) {
    Owner().SetActive(true);
    equipmentCollectData = piece;
    if (equipmentCardInfo != nullptr) {
        const auto configs = ViewBinder(*this) ? ViewBinder(*this)->TryGet<config::ConfigManager>() : nullptr;
        equipmentCardInfo->Show(piece, CurrentHero(RegisteredContext()), configs.get());
    }
    UpdateSlotInfo();
}

void RuneManagerPopupEquipmentSelectInfo::UpdateSlotInfo() {
    if (!equipmentCollectData) return;
    const config::RuneConfig* table = RuneTableOf(ViewBinder(*this));
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        if (RuneManagerPopupEquipmentRuneSlot* row = Slot(i)) {
            // Each row needs the binder for the table and the signals that Remove uses. The
            // position in Slots is the slot index, so the linked order decides which slot a row
            // shows; a position the piece has no slot for hides its row.
            row->signals = ViewBinder(*this);
            row->Show(*equipmentCollectData, static_cast<int32_t>(i), table);
        }
    }
}

void RuneManagerPopupEquipmentSelectInfo::Hide() { Owner().SetActive(false); }

// One rune maps to two tabs: an OFFENSE rune gives RUNE as main tab and OFFENSE as sub tab. Kinds
// without a sub tab of their own, such as the reforge runes, fall to ALL_EQUIPPABLE_RUNE.
RuneInventoryTabType RuneManagerPopup::ConvertToTab(RuneType runeType, bool isMainTab) {
    if (isMainTab) return userdata::RuneTypeExtends::IsReforgeRune(runeType) ? Tab::ORE : Tab::RUNE;
    switch (runeType) {
        case RuneType::OFFENSE: return Tab::OFFENSE;
        case RuneType::DEFENSE: return Tab::DEFENSE;
        case RuneType::SURVIVAL: return Tab::SURVIVAL;
        case RuneType::TACTIC: return Tab::TACTIC;
        default: return Tab::ALL_EQUIPPABLE_RUNE;
    }
}

// The sub tab does not apply on the ore tab, so curSubTab is ignored there but kept, and returning
// to the rune tab lists the same kind as before.
RuneInventoryTabType RuneManagerPopup::GetCurrentInventoryTab() const {
    return IsOreTab(curMainTab) ? Tab::ORE : curSubTab;
}

RuneInventoryView* RuneManagerPopup::Inventory(RuneInventoryTabType mainTab) const {
    return parts::ComponentOf<RuneInventoryView>(IsOreTab(mainTab) ? InventoryViewOre : InventoryView);
}

RuneInventoryTabView* RuneManagerPopup::TabView(RuneInventoryTabType type) const {
    for (const auto* tabs : {&RuneAndOreTabViews, &RuneInventoryTabViews})
        for (const auto& handle : *tabs)
            if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(handle); tab && tab->tabType == type) return tab;
    return nullptr;
}

RuneInfoView* RuneManagerPopup::Info() const { return parts::ComponentOf<RuneInfoView>(runeInfoView); }

RuneManagerPopupEquipmentSelectInfo* RuneManagerPopup::PiecePanel() const {
    return parts::ComponentOf<RuneManagerPopupEquipmentSelectInfo>(pieceInfo);
}

ui::ShortCutFindItem* RuneManagerPopup::ShortCut() const {
    return parts::ComponentOf<ui::ShortCutFindItem>(shortCutFindItem);
}

void RuneManagerPopup::OnPopupAwake() {
    links.Resolve(Owner());
    // Tabs pair with kMainTabs by position, and the loop stops at the shorter list, so the linked
    // order must follow the constant's; the sub tabs below work the same way.
    for (std::size_t i = 0; i < RuneAndOreTabViews.size() && i < kMainTabs.size(); ++i)
        if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(RuneAndOreTabViews[i]))
            tab->Init(kMainTabs[i], [this](Tab type) { ShowInventoryWithMainTab(type); });
    for (std::size_t i = 0; i < RuneInventoryTabViews.size() && i < kSubTabs.size(); ++i)
        if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(RuneInventoryTabViews[i]))
            tab->Init(kSubTabs[i], [this](Tab type) { ShowInventoryWithSubTab(type); });
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (binder != nullptr)
        ui::InstantiateUserResourcesView(
            *binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back, resourcesContainer,
                                                           [this] { BackPopup(nullptr); },
                                                           av::LocalizationText::GetString(kTitleKey, true)));
    if (platform::engine::SceneObject* holder = runeInfoContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, RuneInfoView::kTemplatePath, *holder))
            runeInfoView = made->Handle();
    if (RuneInfoView* info = Info()) info->Hide();
    if (platform::engine::SceneObject* holder = equipmentInfoContainer.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(binder, RuneManagerPopupEquipmentSelectInfo::kTemplatePath, *holder))
            pieceInfo = made->Handle();
    if (RuneManagerPopupEquipmentSelectInfo* panel = PiecePanel()) {
        panel->ListenerOnClose([this] { BackPopup(nullptr); });
        panel->Hide();
    }
    if (platform::engine::SceneObject* holder = equipmentForgeContainer.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(binder, RuneManagerPopupEquipmentForge::kTemplatePath, *holder))
            forgeInfo = made->Handle();
    if (RuneManagerPopupEquipmentForge* forge = ForgePanel()) {
        forge->ListenerOnClose([this] { BackPopup(nullptr); });
        forge->Hide();
    }
    // Runs after the forge panel has been made so that both the container and the panel inside it
    // start hidden.
    ShowForgePanel(false);
    if (ui::ShortCutFindItem* shortCut = ShortCut()) {
        shortCut->SetSignals(binder);
        if (RuneInventoryView* grid = Inventory(Tab::RUNE)) shortCut->Anchor(grid->inventoryRect);
        shortCut->Hide();
    }
}

// The choice is shared by the rune screens, so it is cleared when this popup goes away; otherwise
// cells and the equip button would still act on its piece.
void RuneManagerPopup::OnPopupDisable() {
    if (const auto runes = ChosenRunes()) runes->Reset();
}

// One detail view serves both modes and is moved between two containers. When either object is
// missing, or the view already sits there, nothing happens.
void RuneManagerPopup::MoveInfoTo(const platform::engine::ObjectHandle& anchor) {
    platform::engine::SceneObject* info = runeInfoView.Get();
    platform::engine::SceneObject* parent = anchor.Get();
    if (info != nullptr && parent != nullptr && info->Parent() != parent) info->SetParent(parent, false);
}

RuneManagerPopupEquipmentForge* RuneManagerPopup::ForgePanel() const {
    return parts::ComponentOf<RuneManagerPopupEquipmentForge>(forgeInfo);
}

// The reforge tab of the piece edited.
void RuneManagerPopup::ShowForgePanel(bool shown) {
    parts::SetShown(equipmentForgeContainer, shown);
    RuneManagerPopupEquipmentForge* forge = ForgePanel();
    if (forge == nullptr) return;
    // Without a piece there is nothing to reforge, so the panel hides even when asked to show.
    if (shown && equipmentCollectData)
        forge->Show(*equipmentCollectData);
    else
        forge->Hide();
}

void RuneManagerPopup::Show(const userdata::Rune& rune) {
    Owner().SetActive(true);
    // Recorded before the grid is drawn, because the cells compare themselves with the chosen rune
    // to place their mark.
    if (const auto runes = ChosenRunes()) runes->SelectRune(rune);
    equipmentCollectData.reset();
    if (RuneManagerPopupEquipmentSelectInfo* panel = PiecePanel()) panel->Hide();
    ShowForgePanel(false);
    // SelectRune replaces this action with one that just hides the detail, so it has to be set
    // back here: in this mode closing the detail leaves the popup.
    if (RuneInfoView* info = Info()) info->ListenerOnClose([this] { BackPopup(nullptr); });
    curMainTab = ConvertToTab(rune.type, true);
    // The sub tab follows the rune unless the list of all equippable kinds is open: DEFENSE
    // becomes TACTIC for a TACTIC rune, while ALL_EQUIPPABLE_RUNE stays as it is.
    if (curSubTab != Tab::ALL_EQUIPPABLE_RUNE) curSubTab = ConvertToTab(rune.type, false);
    viewType = ViewRuneInfoType::IN_INVENTORY;
    MoveInfoTo(runeInfoContainer);
    ShowMainTab();
    ShowRuneInfo(rune, ViewRuneInfoType::IN_INVENTORY);
}

void RuneManagerPopup::Show(const userdata::EquipmentCollectData& piece) {
    // The piece and viewType must both be set before ShowMainTab, since the tab change tests them
    // to decide whether the piece's panels appear.
    equipmentCollectData = piece;
    Owner().SetActive(true);
    MoveInfoTo(runeInfoContainerRight);
    // A piece without rune slots has nothing to equip into, so it opens on the reforge tab.
    curMainTab = piece.HasRuneSlot() ? Tab::RUNE : Tab::ORE;
    viewType = ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP;
    if (RuneManagerPopupEquipmentSelectInfo* panel = PiecePanel()) panel->Hide();
    ShowForgePanel(false);
    if (RuneInfoView* info = Info()) info->Hide();
    ShowMainTab();
}

// Each tab on the list is told the new type; the one that turns on calls back the function given
// to Init, which is how the inventory gets drawn.
void RuneManagerPopup::ShowTabsOn(const std::vector<platform::engine::ObjectHandle>& tabs, RuneInventoryTabType type) {
    for (const auto& handle : tabs)
        if (auto* tab = parts::ComponentOf<RuneInventoryTabView>(handle)) tab->OnChangeTab(type);
}

void RuneManagerPopup::ShowMainTab() {
    ShowTabsOn(RuneAndOreTabViews, curMainTab);
    if (!IsOreTab(curMainTab)) ShowSubTabs();
}

void RuneManagerPopup::ShowSubTabs() { ShowTabsOn(RuneInventoryTabViews, curSubTab); }

// curMainTab is set first because UpdateInventory picks the grid and the listed kind from the
// members, not from the argument.
void RuneManagerPopup::ShowInventoryWithMainTab(RuneInventoryTabType tabType) {
    curMainTab = tabType;
    if (IsOreTab(tabType))
        ShowInventoryWithTab(Tab::ORE);
    else
        // The sub tab turned on shows its inventory.
        ShowSubTabs();
}

void RuneManagerPopup::ShowInventoryWithSubTab(RuneInventoryTabType tabType) {
    curSubTab = tabType;
    ShowInventoryWithTab(tabType);
}

void RuneManagerPopup::ShowInventoryWithTab(RuneInventoryTabType tabType) {
    NotifySeenCategory(tabType);
    UpdateInventory();
    // Without a piece the work ends with the grid. With one, the side panels take turns: the
    // reforge panel on the ore tab, the slots on the others.
    if (!equipmentCollectData || viewType != ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP) return;
    RuneManagerPopupEquipmentSelectInfo* panel = PiecePanel();
    if (IsOreTab(tabType)) {
        ShowForgePanel(true);
        if (panel != nullptr) panel->Hide();
    } else {
        ShowForgePanel(false);
        ShowEquipmentInfo(*equipmentCollectData);
    }
}

// Tabs that cover several kinds are recorded under a single one: ORE under FORGE, and
// ALL_EQUIPPABLE_RUNE and RUNE under OFFENSE by the default branch. Nothing is recorded without a
// play state.
void RuneManagerPopup::NotifySeenCategory(RuneInventoryTabType tabType) {
    const auto state = app::PlayState();
    if (!state) return;
    switch (tabType) {
        case Tab::DEFENSE: state->SetHasSeenRuneWithType(RuneType::DEFENSE); break;
        case Tab::SURVIVAL: state->SetHasSeenRuneWithType(RuneType::SURVIVAL); break;
        case Tab::TACTIC: state->SetHasSeenRuneWithType(RuneType::TACTIC); break;
        case Tab::ORE: state->SetHasSeenRuneWithType(RuneType::FORGE); break;
        default: state->SetHasSeenRuneWithType(RuneType::OFFENSE); break;
    }
}

void RuneManagerPopup::UpdateInventory() {
    // Signals can ask for a redraw while the popup is hidden; the grid is then left alone until a
    // later call finds the popup active.
    if (!Owner().ActiveInHierarchy()) return;
    const Tab listed = GetCurrentInventoryTab();
    for (const Tab main : kMainTabs)
        if (RuneInventoryView* grid = Inventory(main)) grid->Owner().SetActive(false);
    parts::SetShown(subTabContainer, !IsOreTab(curMainTab));
    RuneInventoryView* grid = Inventory(curMainTab);
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto show = binder ? binder->TryGet<dungeon::ShowInventorySignal>() : nullptr;
    if (grid != nullptr) {
        grid->Owner().SetActive(true);
        if (show)
            show->Dispatch(std::make_shared<dungeon::ShowInventoryParameter>(
                grid, config::InventoryType::RUNE, std::make_shared<GetRuneWithTypeRule>(listed),
                std::make_shared<MixedRuneComparer>()));
    }
    ui::ShortCutFindItem* shortCut = ShortCut();
    if (shortCut == nullptr) return;
    // Reads the grid's list straight after the dispatch, so it relies on the signal's listener
    // having filled it by then. An empty list or a missing grid brings up the shortcut to find
    // runes.
    if (grid != nullptr && !grid->collectdata.empty())
        shortCut->Hide();
    else
        shortCut->Show(ui::ShortCutFindItem::FindItemType::RUNE);
}

void RuneManagerPopup::ShowRuneInfo(const userdata::Rune& rune, ViewRuneInfoType type) {
    if (RuneInfoView* info = Info()) info->Show(rune, type);
}

void RuneManagerPopup::ShowEquipmentInfo(const userdata::EquipmentCollectData& piece) {
    if (RuneManagerPopupEquipmentSelectInfo* panel = PiecePanel()) panel->Show(piece);
}

void RuneManagerPopup::SelectRune(const userdata::Rune& rune) {
    RuneManagerPopupEquipmentForge* forge = ForgePanel();
    // On the ore tab with a piece, the forge panel decides what to do with the rune, and
    // RuneDataManager is not told from here.
    const bool reforging = IsOreTab(curMainTab) && forge != nullptr && equipmentCollectData;
    // The reforge tab marks the rune it takes, and none it refuses.
    if (reforging)
        forge->SetRune(rune);
    else if (const auto runes = ChosenRunes())
        runes->SelectRune(rune);
    // The redraw refreshes the cells' marks; the ore tab shows no rune detail on a tap.
    if (IsOreTab(curMainTab)) {
        UpdateInventory();
        return;
    }
    MoveInfoTo(runeInfoContainerRight);
    // Here closing the detail hides just the detail and leaves the popup open. The lambda's raw
    // pointer is to the very view that stores the lambda, so the two end together.
    if (RuneInfoView* info = Info()) info->ListenerOnClose([info] { info->Hide(); });
    ShowRuneInfo(rune, ViewRuneInfoType::INVENTORY_SELECT_TO_EQUIP);
}

// Settles what to show from the hero's current stack of the shown rune. With 5 held and 3 spent, 2
// remain and the detail is redrawn; with 0 left while a piece is edited, the detail hides and the
// popup stays; in the other cases, such as no stack entry, the popup closes.
void RuneManagerPopup::CheckAndUpdateRuneInfo() {
    RuneInfoView* info = Info();
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    const userdata::Rune* stack = nullptr;
    if (info != nullptr && inventory != nullptr)
        for (const userdata::Rune& held : inventory->runes)
            if (held.type == info->rune.type && held.rarity == info->rune.rarity) {
                stack = &held;
                break;
            }
    const auto runes = ChosenRunes();
    if (stack != nullptr && stack->count() > 0) {
        info->Show(*stack, viewType);
        ShowInventoryWithMainTab(curMainTab);
    } else if (stack != nullptr && runes && runes->EquipmentCollectData) {
        ShowInventoryWithMainTab(curMainTab);
        info->Hide();
    } else {
        BackPopup(nullptr);
    }
}

void RuneManagerPopup::RereadPiece() {
    const userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // Finds the piece by its collectID and replaces the popup's copy; when the inventory no longer
    // has it, the old copy stays.
    if (equipmentCollectData && inventory != nullptr)
        if (const userdata::EquipmentCollectData* own = inventory->GetEquipmentCollectData(equipmentCollectData->collectID)) {
            equipmentCollectData = *own;
            // The shared choice is refreshed too, but only if it already holds a piece, so
            // rereading does not start an edit by itself.
            if (const auto runes = ChosenRunes(); runes && runes->EquipmentCollectData)
                runes->SelectEquipnment(*own);
        }
}

void RuneManagerPopup::RefreshPiecePanel() {
    // The piece as the inventory holds it now: its slots changed.
    RereadPiece();
    // Has to follow RereadPiece: the redraw passes the popup's copy of the piece on to the side
    // panel.
    ShowInventoryWithMainTab(curMainTab);
    if (equipmentCollectData) ShowEquipmentInfo(*equipmentCollectData);
    if (RuneInfoView* info = Info()) info->Hide();
}

// A reforge took a rune and counted on the piece; a take replaced it.
void RuneManagerPopup::OnReforgeSuccess() {
    RereadPiece();
    UpdateInventory();
    if (RuneManagerPopupEquipmentForge* forge = ForgePanel(); forge && equipmentCollectData) forge->Refresh(*equipmentCollectData);
}

void RuneManagerPopup::OnReforgeResultConfirmed() { OnReforgeSuccess(); }

void RuneManagerPopup::OnRegister() { ShowInventoryWithMainTab(curMainTab); }

void RuneManagerPopupMediator::OnRegister() {
    const platform::inject::InjectionBinder& binder = Binder();
    RuneManagerPopup& popup = GetView();
    listeners.Listen(binder.TryGet<OnSellRuneSuccessSignal>(), [&popup] { popup.BackPopup(nullptr); });
    listeners.Listen(binder.TryGet<OnCombineRuneSuccessSignal>(), [&popup] { popup.OnCombineSuccess(); });
    listeners.Listen(binder.TryGet<OnDisassembleRuneSuccessSignal>(), [&popup] { popup.OnDisassembleSuccess(); });
    listeners.Listen(binder.TryGet<SelectRuneToEquipSignal>(),
                     [&popup](const userdata::Rune& rune) { popup.SelectRune(rune); });
    listeners.Listen(binder.TryGet<OnEquipRuneSuccessSignal>(), [&popup] { popup.OnEquipRuneSuccess(); });
    listeners.Listen(binder.TryGet<OnUnEquipRuneSuccessSignal>(), [&popup] { popup.OnUnEquipRuneSuccess(); });
    listeners.Listen(binder.TryGet<OnReforgeEquipmentWithRuneSuccessSignal>(), [&popup] { popup.OnReforgeSuccess(); });
    listeners.Listen(binder.TryGet<OnReforgeResultConfirmedSignal>(), [&popup] { popup.OnReforgeResultConfirmed(); });
    listeners.Listen(binder.TryGet<OnBuyTreasureSuccessSignal>(), [&popup] { popup.UpdateInventory(); });
    // Comes last, once the listeners are in place, so a signal sent during the first draw is not
    // missed.
    popup.OnRegister();
}

template <class Shown>
void ShowRuneManagerCmd<Shown>::Execute(Shown shown) {
    // A piece is recorded before the popup shows it, because cells, marks and the equip button ask
    // RuneDataManager whether one is being edited. A rune needs no step here: Show records it.
    if constexpr (std::is_same_v<Shown, userdata::EquipmentCollectData>)
        if (const auto runes = ChosenRunes()) runes->SelectEquipnment(shown);
    this->template GetInstance<RuneManagerPopup>().Show(shown);
}

// Execute is defined in this source file, so each type the command is used with must be listed
// here or the program does not link.
template class ShowRuneManagerCmd<userdata::Rune>;
template class ShowRuneManagerCmd<userdata::EquipmentCollectData>;

void RegisterRuneManagerComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The popup's parts are registered together with it, but not RuneInfoView, which its detail
    // needs and RegisterRuneInfoComponents covers.
    RegisterReforgeTabComponents(registry);
    RegisterReforgeResultComponents(registry);
    RegisterParticleRunAroundFx(registry);
#ifdef GAME_DEVELOPER_TOOLS
    RegisterReforgeDeveloperComponents(registry);
#endif
    registry.Register("RuneManagerPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<RuneManagerPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"InventoryView", &popup.InventoryView}, {"InventoryViewOre", &popup.InventoryViewOre},
                          {"runeInfoContainer", &popup.runeInfoContainer},
                          {"runeInfoContainerRight", &popup.runeInfoContainerRight},
                          {"equipmentInfoContainer", &popup.equipmentInfoContainer},
                          {"equipmentForgeContainer", &popup.equipmentForgeContainer},
                          {"resourcesContainer", &popup.resourcesContainer},
                          {"subTabContainer", &popup.subTabContainer}, {"shortCutFindItem", &popup.shortCutFindItem}});
        // Order counts in these lists: OnPopupAwake gives the tab at position i the type at
        // position i.
        dungeon::LinkList(popup.links, f, "RuneAndOreTabViews", popup.RuneAndOreTabViews);
        dungeon::LinkList(popup.links, f, "RuneInventoryTabViews", popup.RuneInventoryTabViews);
    });
    registry.Register("RuneInventoryTabView", [](SceneObject& o, const ComponentFields& f) {
        RuneInventoryTabView::Link(o.AddComponent<RuneInventoryTabView>(), f);
    });
    registry.Register("RuneManagerPopupEquipmentSelectInfo", [](SceneObject& o, const ComponentFields& f) {
        auto& panel = o.AddComponent<RuneManagerPopupEquipmentSelectInfo>();
        dungeon::LinkAll(panel.links, f, {{"btn_close", &panel.btn_close}, {"wg_itemInfo", &panel.wg_itemInfo}});
        dungeon::LinkList(panel.links, f, "Slots", panel.Slots);
    });
    registry.Register("RuneManagerPopupEquipmentRuneSlot", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<RuneManagerPopupEquipmentRuneSlot>();
        dungeon::LinkAll(row.links, f,
                         {{"sp_icon", &row.sp_icon}, {"lb_desc", &row.lb_desc}, {"sp_bg", &row.sp_bg},
                          {"btn_remove", &row.btn_remove}});
    });
    RegisterRuneInventoryComponents(registry);
    RegisterEquipmentRuneSlotComponents(registry);
}

}  // namespace features
