/*
 * Decides which actions the button strip of an item panel offers and turns each tap into a signal.
 * IsValid weighs the item against the current hero and the config tables, OnShow fills labels and
 * icons, and OnClickButton picks the signal and what it carries, leaving the change itself to the
 * signal's listeners. The lock and sell buttons need OnShow before a click, because the click
 * reuses the lock state and the price kept then. The registration at the end ties template names
 * to the components and their linked controls.
 */
#include "features/equipment/EquipmentInfoButtons.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/pets/SelectedPet.h"
#include "features/crafting/RuneSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "helpers/FeatureUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/ui/Parts.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

using config::EquipmentTypeMethods;

// Null covers both an item without an equipment record and a piece of another type, so a caller
// tests for a relic and gets its record in one step. The pointer is borrowed, not owned.
const userdata::EquipmentCollectData* AncientOf(const IItem& item) {
    const auto* piece = EquipmentOf(item);
    return piece && EquipmentTypeMethods::IsAncient(piece->configId.EquipmentType) ? piece : nullptr;
}

bool IsAncient(const IItem& item) { return AncientOf(item) != nullptr; }

// Neither a cosmetic nor a relic.
bool IsBasicEquipment(const IItem& item) {
    // An item without an equipment record fails here first, so the type tests never read through
    // null.
    const auto* piece = EquipmentOf(item);
    return piece && !EquipmentTypeMethods::IsAncient(piece->configId.EquipmentType) &&
           !EquipmentTypeMethods::IsCosmetic(piece->configId.EquipmentType);
}

bool IsPet(const IItem& item) { return item.EnhanceItemType() == app::EnhanceItemType::PET; }

// Goes by the play state alone and does not check that the hero's data holds such a pet; the equip
// click looks the pet up separately.
bool IsPetSelected() {
    const auto playState = core::Service::Get<app::GameStaticData>();
    return playState && playState->GetCurrentPetSelected() != nullptr;
}

// Skips a null signal, so callers can pass the result of SignalOf without testing it; the tap then
// does nothing.
template <class S, class... Args>
void Dispatch(const std::shared_ptr<S>& signal, Args&&... args) {
    if (signal) signal->Dispatch(std::forward<Args>(args)...);
}

// The piece of the relic slot's key worn by the hero, or null.
const userdata::EquipmentCollectData* AncientWornIn(userdata::MainCharacterData& hero, SlotType slot) {
    const userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    userdata::InventoryData* inventory = hero.GetInventoryData();
    if (worn == nullptr || inventory == nullptr) return nullptr;
    // The key is built from the enum's number, so a slot whose value is 1 reads "ANCIENT-1".
    // Renumbering SlotType would make this miss entries stored under the former keys.
    const int32_t* collectId = worn->equippedEquipmentData.Find(fmt::format("ANCIENT-{0}", static_cast<int32_t>(slot)));
    // A missing key and a negative id both mean an empty slot, while id 0 is a real piece and is
    // looked up.
    return collectId && *collectId >= 0 ? inventory->GetEquipmentCollectData(*collectId) : nullptr;
}

// Compares only the id of each piece's first skill, so the same skill at levels 1 and 3 still
// counts as the same. A piece without skills matches nothing, not even another one without skills.
bool IsSameAncientSkill(const userdata::EquipmentCollectData& a, const userdata::EquipmentCollectData& b) {
    const auto& left = a.configId.ancientSkills;
    const auto& right = b.configId.ancientSkills;
    return !left.empty() && !right.empty() && left.front().id == right.front().id;
}

}  // namespace

// Equip.

bool EquipmentInfoEquipButton::IsValid(const IItem& item) { return !IsWorn(item) && !IsAncient(item); }

// The order of the tests decides who gets the item: a pet item is settled first and goes to the
// hero even while a pet is chosen.
void EquipmentInfoEquipButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    const auto equip = SignalOf<EquipEquipmentSignal>();
    // A pet becomes the companion; a piece goes onto the pet whose manager
    // is open, else onto the hero.
    if (IsPet(*item)) return Dispatch(equip, std::make_shared<CharacterEquipPetLogic>(item, *hero));
    if (IsPetSelected()) {
        if (userdata::PetCollectData* pet = SelectedPet(*hero))
            Dispatch(equip, std::make_shared<PetEquipEquipmentLogic>(item, *pet));
        // Leaves even when the chosen pet was not found in the hero's data, so a piece meant for a
        // pet never lands on the hero instead.
        return;
    }
    Dispatch(equip, std::make_shared<CharacterEquipEquipmentLogic>(item, *hero));
}

// Equip into a relic slot.

void EquipmentInfoEquipSlotButton::Init(SlotType slot) {
    // The click reads this slot both as its target and to find the opposite one; until Init runs
    // it is SLOT_1.
    slotType = slot;
    // The panel names the slot as soon as it made the button.
    links.Resolve(Owner());
    // The enum entry's name is part of the text key, so SLOT_2 asks for "EQUIP_SLOT_2" and
    // renaming an entry needs a matching text.
    platform::ui::parts::SetText(
        lb_title, av::LocalizationText::GetString(fmt::format("EQUIP_{0}", helpers::EnumToString(slot)), true));
}

bool EquipmentInfoEquipSlotButton::IsValid(const IItem& item) { return IsAncient(item) && !IsWorn(item); }

// Each refusal shows its tooltip and returns, so the equip signal at the end goes out only after
// all the checks have passed.
void EquipmentInfoEquipSlotButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    const auto tooltip = SignalOf<dungeon::ShowTooltipPopupSignal>();
    userdata::MainCharacterData* hero = CurrentHero();
    const userdata::EquipmentCollectData* relic = AncientOf(*item);
    // IsValid does not look at the chosen pet, so the button can be visible while one is open;
    // that case is turned down here.
    if (relic == nullptr || hero == nullptr || IsPetSelected()) {
        Dispatch(tooltip, dungeon::ShowTooltipParameter{av::LocalizationText::GetString("CANT_EQUIP", true), 0.0f});
        return;
    }
    // Relies on there being two relic slots: whatever is not SLOT_1 has SLOT_1 as its opposite.
    // With a third slot the skill check below would have to look at both others.
    const SlotType other = slotType == SlotType::SLOT_1 ? SlotType::SLOT_2 : SlotType::SLOT_1;
    // Only the opposite slot is compared. A relic with the same skill in the target slot does not
    // block, so a level 3 relic can replace a level 1 relic of the same skill.
    if (const auto* inOther = AncientWornIn(*hero, other); inOther && IsSameAncientSkill(*inOther, *relic)) {
        Dispatch(tooltip, dungeon::ShowTooltipParameter{
                              av::LocalizationText::GetString("CANT_EQUIP_SAME_ANCIENT_SKILL", true), 0.0f});
        return;
    }
    Dispatch(SignalOf<EquipEquipmentSignal>(), std::make_shared<CharacterEquipEquipmentLogic>(item, *hero, slotType));
}

// Remove.

bool EquipmentInfoRemoveButton::IsValid(const IItem& item) { return IsWorn(item); }

void EquipmentInfoRemoveButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    const auto unequip = SignalOf<UnEquipEquipmentSignal>();
    // Settled before the open pet is looked at, because a pet item is worn by the hero as its
    // companion and not by another pet.
    if (IsPet(*item)) return Dispatch(unequip, std::make_shared<CharacterUnEquipPetLogic>(item, *hero));
    // A piece comes off the open pet when that pet wears it, else off the hero.
    userdata::PetCollectData* pet = SelectedPet(*hero);
    // Asks by collect id whether the pet wears this very piece; having a pet open is not enough to
    // take the pet's path.
    if (pet != nullptr && pet->petEquippedEquipmentData.IsEquippedEquipment(item->collectID()))
        return Dispatch(unequip, std::make_shared<PetUnEquipEquipmentLogic>(item, *pet));
    Dispatch(unequip, std::make_shared<CharacterUnEquipEquipmentLogic>(item, *hero));
}

// Enhance.

bool EquipmentInfoEnhanceButton::IsValid(const IItem& item) {
    IItemLogic* logic = LogicOf(item);
    // Exactly 20 is shut out whatever the highest level is: with a maximum of 30, levels 19 and 21
    // pass and 20 does not. A maximum of 0, as for a piece without an enhance row, hides the
    // button because 0 < 0 fails.
    return logic && item.enhanceLevel() != kAwakenFromLevel && !IsAncient(item) &&
           item.enhanceLevel() < logic->GetMaxEnhanceLevel(item);
}

void EquipmentInfoEnhanceButton::OnShow(const IItem& item) {
    IItemLogic* logic = LogicOf(item);
    // Asks for the level the tap would reach, so an item at level 7 shows the price of level 8.
    // The minus sign is only text put before a positive price.
    const int32_t price = logic ? logic->GetEnhanceEquipmentPrice(item, item.enhanceLevel() + 1) : 0;
    platform::ui::parts::SetText(lb_price, "[b]-" + helpers::Utils::NumberQuantityFormat(price) + "[/b]");
}

// Sends the item alone; the price on the label is for display and is not passed along.
void EquipmentInfoEnhanceButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    Dispatch(SignalOf<EnhanceEquipmentSignal>(), item);
}

// Awaken.

bool EquipmentInfoAwakenButton::IsValid(const IItem& item) {
    // Tests for 20 and above, not just 20, so a level 21 item whose maximum is 30 can show this
    // button and the enhance button together.
    if (item.enhanceLevel() < EquipmentInfoEnhanceButton::kAwakenFromLevel || IsAncient(item)) return false;
    // SignalOf serves here as a plain lookup of a shared object; without the config manager or the
    // awaken table the button stays hidden.
    const auto configs = SignalOf<config::ConfigManager>();
    const auto awaken = configs ? configs->GetConfig<config::AwakenEquipmentConfig>() : nullptr;
    if (!awaken) return false;
    // The awaken level is worked out from the exp for the item's rarity and tier. The comparison
    // is strict, so the button disappears once the highest level is reached.
    return config::EquipmentTools::GetAwakenLv(item.awakenExp(), item.Rarity(), item.Tier(), *awaken) <
           config::EquipmentTools::GetAwakenMaxLevel(*awaken);
}

void EquipmentInfoAwakenButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    // Goes out first, so an open comparison is told to close before the awaken screen is asked
    // for.
    Dispatch(SignalOf<HideEquipmentComparerPopupSignal>());
    Dispatch(SignalOf<ShowAwakenEquipmentPopupSignal>(), item);
}

// Relic enhancement.

bool EquipmentInfoAncientEnhanceButton::IsValid(const IItem& item) {
    const userdata::EquipmentCollectData* relic = AncientOf(item);
    // Each lookup hangs on the one before: without a relic there is no config manager, and without
    // that no tables. The one test of the tables below therefore also proves that relic is not
    // null.
    const auto configs = relic ? SignalOf<config::ConfigManager>() : nullptr;
    const auto relics = configs ? configs->GetConfig<config::AncientEquipmentConfig>() : nullptr;
    const auto enhancement = configs ? configs->GetConfig<config::AncientEnhancementConfig>() : nullptr;
    if (!relics || !enhancement) return false;
    return config::AncientUtils::GetSkillPowerLevel(*relics, *enhancement, *relic) <
           config::AncientUtils::GetMaxSkillPowerLevel(*relics, *relic);
}

void EquipmentInfoAncientEnhanceButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    // The same order as for awakening: the comparison is told to close before the next popup is
    // requested.
    Dispatch(SignalOf<HideEquipmentComparerPopupSignal>());
    Dispatch(SignalOf<ShowEnhanceAncientPopupSignal>(), item);
}

// Lock.

void EquipmentInfoLockButton::OnShow(const IItem& item) {
    // Kept for the click, so a tap reverses the state the icon shows.
    isLocked = IsLocked(item);
    platform::ui::parts::SetSprite(sp_icon, isLocked ? "icon_lock" : "icon_unlock");
}

void EquipmentInfoLockButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    // Uses the state from the last OnShow and does not change it, so the button must be shown
    // again after a lock change before the next tap can go the other way.
    if (isLocked)
        Dispatch(SignalOf<UnlockEquipmentSignal>(), item);
    else
        Dispatch(SignalOf<LockEquipmentSignal>(), item);
}

// Sell.

bool EquipmentInfoSellButton::IsValid(const IItem& item) { return !IsWorn(item) && !IsLocked(item); }

void EquipmentInfoSellButton::OnShow(const IItem& item) {
    IItemLogic* logic = LogicOf(item);
    // Kept so that the confirmation quotes the same number as the label.
    price = logic ? logic->GetSellPrice(item) : 0;
    platform::ui::parts::SetText(lb_price, "[b]+" + helpers::Utils::NumberQuantityFormat(price) + "[/b]");
}

void EquipmentInfoSellButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    IItemLogic* logic = LogicOf(*item);
    userdata::MainCharacterData* hero = CurrentHero();
    dungeon::ShowConfirmPopupParameter confirm;
    // The pattern is a translated text known only at run time, hence fmt::runtime. It gets the
    // name as argument 0 and the price as argument 1; a translation that asks for a further
    // argument makes fmt throw.
    confirm.content = fmt::format(fmt::runtime(av::LocalizationText::GetString("DO_YOU_WANT_SELL_EQUIPMENT", true)),
                                  logic && hero ? logic->GetName(*hero, *item) : std::string(),
                                  helpers::Utils::NumberQuantityFormat(price));
    confirm.btnLefttext = av::LocalizationText::GetString("BTN_CANCEL", true);
    confirm.btnRightText = av::LocalizationText::GetString("BTN_SELL", true);
    // Captures the signal and the shared item by value and not the button, so the action still
    // works once the panel is gone. The sell signal goes out only from this action, not from the
    // first tap.
    confirm.btnRightAction = [sell = SignalOf<SellOneEquipmentSignal>(), item] { Dispatch(sell, item); };
    confirm.enableClose = false;
    confirm.enableBack = true;
    Dispatch(SignalOf<dungeon::ShowConfirmPopupSignal>(), std::move(confirm));
}

// Runes.

bool EquipmentInfoRuneButton::IsValid(const IItem& item) {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Rune) || !IsBasicEquipment(item)) return false;
    userdata::MainCharacterData* hero = CurrentHero();
    userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    // The lookup by id ties the button to ownership: an item the hero's inventory does not hold
    // gets no rune button, even with a full equipment record.
    return inventory && inventory->GetEquipmentCollectData(item.collectID()) != nullptr;
}

void EquipmentInfoRuneButton::OnClickButton(const std::shared_ptr<const IItem>& item) {
    // A null item and one without an equipment record both end here. The signal takes the
    // equipment record, unlike the enhance and lock signals, which take the shared item.
    if (const userdata::EquipmentCollectData* piece = item ? EquipmentOf(*item) : nullptr)
        Dispatch(SignalOf<ShowChangeRunePopupSignal>(), *piece);
}

// The strings are the names templates use, so renaming a class here must leave its string alone or
// change the templates with it.
void RegisterEquipmentInfoButtons(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EquipmentInfoEquipButton", [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInfoEquipButton>(); });
    registry.Register("EquipmentInfoEquipSlotButton", [](SceneObject& o, const ComponentFields& f) {
        // Held by reference because LinkAll gets the addresses of this component's handles; with a
        // copy, the component in the scene would stay unlinked.
        auto& button = o.AddComponent<EquipmentInfoEquipSlotButton>();
        dungeon::LinkAll(button.links, f, {{"lb_title", &button.lb_title}});
    });
    registry.Register("EquipmentInfoRemoveButton", [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInfoRemoveButton>(); });
    registry.Register("EquipmentInfoEnhanceButton", [](SceneObject& o, const ComponentFields& f) {
        auto& button = o.AddComponent<EquipmentInfoEnhanceButton>();
        dungeon::LinkAll(button.links, f, {{"lb_price", &button.lb_price}});
    });
    registry.Register("EquipmentInfoAwakenButton", [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInfoAwakenButton>(); });
    registry.Register("EquipmentInfoAncientEnhanceButton",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInfoAncientEnhanceButton>(); });
    registry.Register("EquipmentInfoLockButton", [](SceneObject& o, const ComponentFields& f) {
        auto& button = o.AddComponent<EquipmentInfoLockButton>();
        dungeon::LinkAll(button.links, f, {{"sp_icon", &button.sp_icon}});
    });
    registry.Register("EquipmentInfoSellButton", [](SceneObject& o, const ComponentFields& f) {
        auto& button = o.AddComponent<EquipmentInfoSellButton>();
        dungeon::LinkAll(button.links, f, {{"lb_price", &button.lb_price}});
    });
    registry.Register("EquipmentInfoRuneButton", [](SceneObject& o, const ComponentFields&) { o.AddComponent<EquipmentInfoRuneButton>(); });
}

}  // namespace features
