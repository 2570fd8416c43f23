/*
 * Draws the equipment grid's cells and runs the grid's buttons. A cell gets a record, fills its
 * labels, icons and runes from the config tables and the current hero, and compares the piece with
 * the one worn in its place. Taps and buttons change no inventory here: they gather what a popup
 * needs and dispatch a signal through the binder. The binder is also where the hero, the configs
 * and the progress are looked up at the moment of use, so a missing one ends the action quietly or
 * leaves a part out. The mediator redraws the slot counter when the inventory has been expanded.
 */
#include "features/equipment/EquipmentInventoryView.h"

#include <string>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/equipment/CurrentHero.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/EquipmentStatDiff.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/items/InventoryTools.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

namespace {

constexpr const char* kNothingToAutoEquipKey = "NO_EQUIPMENT_TO_AUTO_EQUIP";

// Folds three cases into one null result: no binder, no hero inventory bound, and an inventory
// without a hero. Callers therefore test a single pointer. The hero is not owned by the caller.
userdata::MainCharacterData* CurrentHeroOf(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

// The piece the hero wears in the default slot of the piece's type.
const userdata::EquipmentCollectData* WornInPlaceOf(const userdata::MainCharacterData* hero,
                                                    const userdata::EquipmentCollectData& piece) {
    // A missing hero counts as wearing nothing, so callers handle one null for both cases: the
    // stat difference is then worked out against no piece, and the comparer opens without a left
    // side.
    if (hero == nullptr) return nullptr;
    return config::EquipmentTools::GetEquipmentEquippedInSlot(*hero, piece.configId.EquipmentType,
                                                              config::SlotType::DEFAULT);
}

}  // namespace

const std::vector<dungeon::WidgetBinding<EquipmentInventoryItemView>>& EquipmentInventoryItemView::WidgetBindings() {
    using View = EquipmentInventoryItemView;
    // Built once, on the first call, and shared by the cells of this type. The two entries here
    // are handed to the shared picture-and-skills helper; each pairs a widget name with a function
    // returning the handle to fill, so a renamed template widget needs its string changed here
    // too.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureWithSkillsBindings<View>({
        {"table_rune", [](View& v) -> ObjectHandle& { return v.table_rune; }},
        {"wg_statDiff", [](View& v) -> ObjectHandle& { return v.wg_statDiff; }},
    });
    return table;
}

const platform::inject::InjectionBinder* EquipmentInventoryItemView::Binder() const { return RegisteredBinder(); }

// Returns a plain pointer that does not keep the tables alive: the shared pointer from the binder
// is released on return. Use it within the current call and do not store it.
config::ConfigManager* EquipmentInventoryItemView::Configs() const {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder ? binder->TryGet<config::ConfigManager>().get() : nullptr;
}

// Redraws the cell for a pet or an equipment piece. The same cell can be given either kind in
// turn, so both branches deal with the rune, skill and difference widgets. A record of another
// kind leaves the widgets as they were.
void EquipmentInventoryItemView::OnShow(const userdata::ICollectData& item) {
    shownEquipment.reset();
    switch (item.collectType()) {
        case userdata::CollectType::PET:
            if (const userdata::PetCollectData* pet = item.AsPet()) {
                InventoryTools::ShowPetInInventory(Configs(), *pet, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                                   sp_rarity, sp_icon);
                InventoryTools::ShowAwakenLevel(Configs(), *pet, lb_leftTop, awakenLevelView);
            }
            // Pets use none of these three parts, and without hiding them a cell that showed
            // equipment before would keep that piece's runes, skills and difference on top of the
            // pet.
            DisableRune(table_rune);
            DisableSkillIcon(skillIcon);
            DisableStatDiff();
            return;
        case userdata::CollectType::EQUIPMENT: {
            const userdata::EquipmentCollectData* piece = item.AsEquipment();
            if (piece == nullptr) return;
            shownEquipment = piece->collectID;
            config::ConfigManager* configs = Configs();
            const userdata::MainCharacterData* hero = CurrentHeroOf(Binder());
            InventoryTools::ShowEquipmentInInventory(configs, hero, *piece, lb_name, lb_tier, lb_rightTop, lb_leftTop,
                                                     sp_rarity, sp_icon, false);
            InventoryTools::ShowAwakenLevel(configs, *piece, lb_leftTop, awakenLevelView);
            EquipmentStatDiff::CheckAndShowStatDiff(configs, *piece, WornInPlaceOf(hero, *piece), wg_statDiff);
            UpdateRune(*piece, table_rune);
            PassiveSkillIcon(configs, *piece, skillIcon);
            return;
        }
        default:
            return;
    }
}

const userdata::EquipmentCollectData* EquipmentInventoryItemView::GetEquipmentCollectData() const {
    // The kind is tested before the record is read, so an empty cell and a pet cell both give
    // null, which is what makes a tap on them do nothing in ClickItem.
    return collectData && collectType == userdata::CollectType::EQUIPMENT ? collectData->AsEquipment() : nullptr;
}

void EquipmentInventoryItemView::ClickItem() {
    const userdata::EquipmentCollectData* piece = GetEquipmentCollectData();
    if (piece == nullptr) return;
    const platform::inject::InjectionBinder* binder = Binder();
    const userdata::EquipmentCollectData* worn = WornInPlaceOf(CurrentHeroOf(binder), *piece);
    // Both sides are wrapped as copies of their records, so the popup does not depend on the
    // inventory's own records staying in place. With nothing worn the left side stays null.
    std::shared_ptr<const IItem> left = worn ? std::make_shared<EquipmentItem>(*worn) : nullptr;
    DispatchFrom<ShowItemComparerPopupSignal>(
        binder, GeneratEquipmentComparerParameter(std::move(left), std::make_shared<EquipmentItem>(*piece),
                                                  config::EquipmentTarget::CHARACTER, false));
}

void EquipmentInventoryItemView::UpdateRune(const userdata::EquipmentCollectData& item, const ObjectHandle& runes) {
    platform::engine::SceneObject* table = runes.Get();
    if (table == nullptr) return;
    // The table may have been hidden by DisableRune when the cell last showed a pet, so it has to
    // be switched on again before its icons can be seen.
    table->SetActive(true);
    // Bounded by both the icon limit and the children the template really has. With two icons and
    // a piece of one slot, icon 0 is active and icon 1 hides; a third slot on a piece would not be
    // drawn.
    for (std::size_t i = 0; i < kRuneIcons && static_cast<int>(i) < table->ChildCount(); ++i) {
        platform::engine::SceneObject& icon = *table->GetChild(static_cast<int>(i));
        const bool hasSlot = i < item.runeSlots.size();
        icon.SetActive(hasSlot);
        if (!hasSlot) continue;
        // An empty slot keeps its place in the row but shows nothing.
        const userdata::RuneSlot& slot = item.runeSlots[i];
        // Only the sprite is switched off for an empty slot while the object stays active, so the
        // layout still counts it. The sprite is switched on again when the slot is filled, since
        // the icon may have shown an empty slot before.
        if (auto* picture = icon.GetComponent<platform::ui::Sprite>()) picture->SetEnabled(!slot.IsEmpty());
        if (!slot.IsEmpty()) Utils::GetRuneIcon(slot.runeType, slot.runeRarity, icon.Handle());
    }
    // Runs after the loop because the icons' active states, which have just changed, decide what
    // there is to lay out.
    if (auto* layout = table->GetComponent<platform::ui::Table>()) layout->Reposition();
}

void EquipmentInventoryItemView::DisableRune(const ObjectHandle& runes) { parts::SetShown(runes, false); }

void EquipmentInventoryItemView::PassiveSkillIcon(config::ConfigManager* configs,
                                                  const userdata::EquipmentCollectData& item,
                                                  const std::vector<ObjectHandle>& icons) {
    // The local shared pointer holds the hero table for the length of the call below, which
    // receives only a plain pointer to it.
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    Utils::ShowEquipentkillIcon(icons, item.configId, heroes.get());
}

void EquipmentInventoryItemView::DisableSkillIcon(const std::vector<ObjectHandle>& icons) {
    for (const ObjectHandle& icon : icons) parts::SetShown(icon, false);
}

void EquipmentInventoryItemView::DisableStatDiff() { parts::SetShown(wg_statDiff, false); }

// Prepares a new cell object: finds its view, hangs the awaken badge under it, and makes it
// respond to taps and drags. OnShow later hands that badge to the awaken-level drawing.
void EquipmentInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<EquipmentInventoryItemView>(item);
    cell.awakenLevelView = MakeAwakenBadgeUnder(cell.RegisteredBinder(), item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    // A template that already carries a touch area keeps its own size; only an added one is fitted
    // to the widget.
    if (!item.HasComponent<platform::ui::TouchArea>()) {
        auto& touch = item.AddComponent<platform::ui::TouchArea>();
        touch.ResizeToWidget();
    }
    // The handler holds a reference to the cell, so it must not run after the cell is destroyed.
    // It reads the cell's record at tap time, so it stays right when the cell is given another
    // item.
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

const platform::inject::InjectionBinder* EquipmentInventoryView::Binder() const { return RegisteredBinder(); }

void EquipmentInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A maker set before the view awakes is kept; this default builds templates with the view's
    // binder. The binder pointer is copied into the function, so it has to outlive it.
    if (!make) make = [binder = Binder()](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
    parts::OnClick(btn_autoEquip, [this] { AutoEquip(); });
    parts::OnClick(btn_sellAll, [this] { SellAll(); });
    parts::OnClick(btn_buyslot, [this] { BuySlot(); });
}

void EquipmentInventoryView::OnShowInventory(const std::vector<userdata::ICollectData>&,
                                             const dungeon::ShowInventoryParameter&) {
    // The list shown is ignored: the counter is taken from the hero's inventory, so showing a
    // shorter list does not change it.
    UpdateSlotCount();
}

void ShowFreeSlotCount(const platform::inject::InjectionBinder* binder, const ObjectHandle& label) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    // Without a hero the label keeps the text it had. Otherwise 12 unworn pieces and 50 slots read
    // "12/50".
    if (!heroes || heroes->GetMainCharacterData() == nullptr) return;
    parts::SetText(label, std::to_string(heroes->GetNumOfEquipmentInInventory()) + "/" +
                              std::to_string(heroes->GetCurrentInventorySlot()));
}

void EquipmentInventoryView::UpdateSlotCount() { ShowFreeSlotCount(Binder(), lb_slotcount); }

// Collects stronger pieces and relics separately, then either opens one proposal holding both or
// shows a tooltip. Nothing is equipped here.
void EquipmentInventoryView::AutoEquip() {
    const platform::inject::InjectionBinder* binder = Binder();
    userdata::MainCharacterData* hero = CurrentHeroOf(binder);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    if (hero == nullptr || !configs || !progress) return;
    std::vector<userdata::EquipmentCollectData> pieces =
        GetListequipmentStrongerThanCurrentEquippedEquipment(RegisteredContext());
    std::vector<userdata::EquipmentCollectData> ancients;
    const auto equipmentConfig = configs->GetConfig<config::EquipmentConfig>();
    const auto awakenConfig = configs->GetConfig<config::AwakenEquipmentConfig>();
    // Relics need both tables. If one is missing the relic list stays empty, and the ordinary
    // pieces can still be proposed.
    if (equipmentConfig && awakenConfig)
        for (const userdata::EquipmentCollectData* relic :
             config::AncientUtils::GetListAncientToFillInEquipped(*hero, *equipmentConfig, *awakenConfig))
            ancients.push_back(*relic);
    // Either list alone is enough to open the popup, so a hero with only a better relic still gets
    // a proposal.
    if (pieces.empty() && ancients.empty()) {
        DispatchFrom<dungeon::ShowTooltipPopupSignal>(
            binder, dungeon::ShowTooltipParameter{av::LocalizationText::GetString(kNothingToAutoEquipKey, true)});
        return;
    }
    // Both lists are moved into the proposal and must not be read after this point. No pet takes
    // part, hence the empty optional and the default pet data.
    std::shared_ptr<IAutoEquipEquipmentParameter> proposal = std::make_shared<AutoEquipEquipmentToCharacterParameter>(
        *hero, std::move(pieces), std::move(ancients), std::nullopt, *progress,
        AutoEquipEquipmentToCharacterParameter::PetBattleData{});
    DispatchFrom<ShowAutoEquipEquipmentPopupSignal>(binder, std::move(proposal));
}

void EquipmentInventoryView::SellAll() {
    DispatchFrom<ShowSellAllEquipmentPopupSignal>(Binder(), config::EquipmentCombinedType::WEAPON);
}

// Only opens the expansion popup. The counter is refreshed later, through the signal the mediator
// below listens to.
void EquipmentInventoryView::BuySlot() { DispatchFrom<ShowInventoryExpandPopupSignal>(Binder()); }

void EquipmentInventoryMediator::Inject(const platform::inject::InjectionBinder& binder) {
    // May be null when the signal is not bound; the two methods below check for that, and the
    // counter then simply gets no refresh from an expansion. This has to run before OnRegister,
    // which reads the pointer.
    expanded = binder.TryGet<OnExpandInventorySuccessSignal>();
}

void EquipmentInventoryMediator::OnRegister() {
    if (expanded) expandedHandle = expanded->AddListener([this] { GetView().UpdateSlotCount(); });
}

void EquipmentInventoryMediator::OnRemove() {
    // The listener captures this mediator, so it has to be detached before the mediator goes away;
    // the handle stored in OnRegister identifies it.
    if (expanded) expanded->RemoveListener(expandedHandle);
}

}  // namespace features
