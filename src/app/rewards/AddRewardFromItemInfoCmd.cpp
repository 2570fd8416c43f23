/*
 * Grants a list of rewards to the current hero, then presents them one after another. The two
 * phases are separate: all items are applied to the hero's data first, each leaving a record of
 * what was really given in a queue, and the queue is then drained by a loop of callbacks. A record
 * either opens a chest effect, whose end continues the loop, or passes straight on, and those
 * marked as listed are gathered for a closing popup. Once the queue is empty the command requests
 * a save, calls the caller's finish callback and releases itself.
 */
#include "app/rewards/AddRewardFromItemInfoCmd.h"

#include <fmt/format.h>

#include <utility>

#include "app/currency/CurrentAccount.h"
#include "app/ports/RaidPort.h"
#include "services/state/RandomSeedStore.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/achievement/AchievementListeners.h"
#include "features/companions/PetGenerationPort.h"
#include "features/crafting/CraftingPort.h"
#include "features/equipment/EquipmentInventoryPort.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/currency/CurrencySignals.h"
#include "services/state/PlayState.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app {

namespace {


// The kinds whose content is rolled at grant time, and the ones that can open a chest when
// revealed; a kind added here needs a case in both Grant and Reveal.
bool IsRandomKind(userdata::ItemType type) {
    return type == userdata::ItemType::RandomEquipment || type == userdata::ItemType::RandomRune ||
           type == userdata::ItemType::RandomPet;
}

// A copy of its own, so the queued record does not share the object in the caller's list.
std::shared_ptr<userdata::ItemInfo> Same(const userdata::ItemInfo& item) {
    return std::make_shared<userdata::ItemInfo>(item.Clone());
}

}  // namespace

// The daily quests and the achievements are looked up as optional and may be null, so their uses
// are guarded; the other ports and signals are used without a check.
AddRewardFromItemInfoCmd::AddRewardFromItemInfoCmd(const platform::inject::InjectionBinder& binder)
    : shop(binder.Get<ui::ShopPort>()),
      equipment(binder.Get<features::EquipmentInventoryPort>()),
      roster(binder.Get<ui::HeroRosterPort>()),
      raid(binder.Get<RaidPort>()),
      events(binder.Get<ui::LiveEventsPort>()),
      crafting(binder.Get<features::CraftingPort>()),
      pets(binder.Get<features::PetGenerationPort>()),
      playState(PlayState()),
      dql(binder.TryGet<dungeon::DailyQuestLogic>()),
      achievementLogic(binder.TryGet<dungeon::AchievementLogic>()),
      addCrystal(binder.Get<AddCharacterCrystalSignal>()),
      addStamina(binder.Get<AddCharacterStaminaSignal>()),
      addVideoTicket(binder.Get<AddCharacterVideoTicketSignal>()),
      addArenaKey(binder.Get<AddCharacterArenaKeySignal>()),
      addExp(binder.Get<dungeon::AddCharacterExpSignal>()),
      addSoul(binder.Get<dungeon::AddCharacterSoulSignal>()),
      addSkillPoint(binder.Get<features::AddCharacterSkillPointSignal>()),
      showBlackMask(binder.Get<dungeon::ShowBlackMaskPopupSignal>()),
      hideBlackMask(binder.Get<ui::HideBlackMaskPopupSignal>()),
      showRewards(binder.Get<ui::ShowMultiRewardReceivePopupSignal>()) {}

// The enum's own number is the priority except for two kinds: random equipment gets -99 and
// crystals get 17, whatever their enum values are. Renumbering the enum therefore changes the
// priority of the other kinds.
int32_t AddRewardFromItemInfoCmd::Priority(userdata::ItemType type) {
    if (type == userdata::ItemType::RandomEquipment) return -99;
    if (type == userdata::ItemType::Crystal) return 17;
    return static_cast<int32_t>(type);
}

void AddRewardFromItemInfoCmd::Execute(std::shared_ptr<AddRewardParameter> parameter) {
    // Kept as a member because the reveal callbacks read it long after this call has returned.
    Parameter = std::move(parameter);
    if (!Parameter) return;
    // Paired with the Release in Close. The return above comes before it, so a null parameter
    // leaves nothing to release.
    Retain();
    // Without a hero the queue stays empty, so Notify goes directly to Close and the caller's
    // finish callback is still reached.
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) {
        core::DLog::LogError("Rewards not granted: the account has no hero");
    } else {
        for (const auto& item : Parameter->ItemInfos) {
            // What is queued is the record of the grant, not the request: for a random kind it
            // carries the rolled piece, which the reveal and the achievements need.
            std::shared_ptr<userdata::ItemInfo> applied = Grant(*hero, *item);
            queue.push_back(applied);
            // Covers pieces named by the request. Rolled pieces are counted inside
            // GrantRandomEquipment, as their identity is not known here; counting them here too
            // would move the quest metric twice.
            if (item->type == userdata::ItemType::Equipment && item->EquipmentConfigId)
                ObtainEquipment(*hero, *item->EquipmentConfigId);
            if (achievementLogic) achievement::ObtainItemListener(*achievementLogic).OnObtain(*applied);
        }
    }
    Notify();
}

// Shared by named and rolled equipment: one piece moves the daily quest metric by 1, and an
// ultimate one is also marked with the shop.
void AddRewardFromItemInfoCmd::ObtainEquipment(userdata::MainCharacterData& hero,
                                               const userdata::EquipmentConfigId& piece) {
    if (dql) dql->UpdateMetric(dungeon::DailyQuestMetrics::OBTAIN_ANY_EQUIPMENT, 1, {});
    if (piece.Rarity == config::Rarity::ULTIMATE) shop->SetReceivedUltimateItem(hero);
}

// Runs a roll with the random generator seeded for one kind of reward, and returns whatever the
// roll returns. The return type is deduced, so this definition has to stay above the functions
// that call it.
template <class Roll>
auto AddRewardFromItemInfoCmd::Rolled(userdata::MainCharacterData& hero, userdata::ItemType kind, Roll&& roll) {
    // The seed is kept per hero and keyed by the kind's enum number, so equipment, runes and pets
    // each draw from a seed of their own.
    const int32_t seed =
        GetRewardRandomSeedData(hero.GetRandomSeedData()).GetRandomSeed(RewardRandomSeedKey(static_cast<int32_t>(kind)));
    helpers::Utils::InitRandomSeed(seed);
    // Black Friday purchases replace the hero's seed with the current time, so their result does
    // not follow from the stored one. The stored seed has been requested by then in either case.
    if (Parameter->rewardReason == userdata::RewardReason::ShopBlackFriday)
        helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    auto result = roll();
    // The generator is shared, so it is seeded anew from the clock; otherwise later draws
    // elsewhere would continue the reward's predictable sequence.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    return result;
}

// Applies one item and returns the record to queue. Cases that break end in a plain copy of the
// request, while random kinds and materials return a record built from what was granted. A kind
// without a case changes nothing, but its copy is still queued.
std::shared_ptr<userdata::ItemInfo> AddRewardFromItemInfoCmd::Grant(userdata::MainCharacterData& hero,
                                                                    const userdata::ItemInfo& item) {
    using userdata::BoostItemType;
    using userdata::ItemType;
    features::EquipmentInventoryPort& inventory = *equipment;
    switch (item.type) {
        case ItemType::Equipment:
            // An equipment item that names no piece adds nothing; runes and pets are guarded the
            // same way.
            if (item.EquipmentConfigId) {
                inventory.AddNewEquipment(hero, *item.EquipmentConfigId);
                playState->ObtainNewEquipment(*item.EquipmentConfigId);
            }
            break;
        case ItemType::Crystal:
            addCrystal->Dispatch(item.value, Parameter->source, Parameter->rewardReason);
            break;
        case ItemType::Stamina:
            addStamina->Dispatch(item.value);
            break;
        case ItemType::Soul:
            addSoul->Dispatch(item.value, Parameter->source, Parameter->rewardReason);
            break;
        case ItemType::SkillPoint:
            addSkillPoint->Dispatch(item.value, Parameter->rewardReason);
            break;
        case ItemType::CommonHpPotion:
            inventory.AddQuantityOfBoostItem(hero, BoostItemType::HpPotion, item.value);
            break;
        case ItemType::ExpTicket:
            inventory.AddQuantityOfBoostItem(hero, BoostItemType::BonusExpGainTicket, item.value);
            break;
        case ItemType::SoulTicket:
            inventory.AddQuantityOfBoostItem(hero, BoostItemType::BonusSoulGainTicket, item.value);
            break;
        case ItemType::AutoTicket:
            inventory.AddQuantityOfBoostItem(hero, BoostItemType::AutoTicket, item.value);
            break;
        // The value counts for each potion and ticket type rather than being split: a value of 3
        // adds 3 of each of the four, 12 in total.
        case ItemType::BoostItems:
            for (const BoostItemType type : {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket,
                                             BoostItemType::BonusSoulGainTicket, BoostItemType::AutoTicket})
                inventory.AddQuantityOfBoostItem(hero, type, item.value);
            break;
        case ItemType::RandomEquipment:
            return GrantRandomEquipment(hero, item);
        case ItemType::Rune:
            if (item.Rune) {
                inventory.AddRune(hero, item.Rune->type, item.Rune->rarity, item.Rune->count(), Parameter->rewardReason);
                playState->ObtainNewRune(*item.Rune);
            }
            break;
        case ItemType::RandomRune:
            return GrantRandomRune(hero, item);
        case ItemType::Exp:
            addExp->Dispatch(item.value);
            break;
        case ItemType::Character:
            // Goes to the account rather than the hero: the value is appended to the characters
            // that can be created for free. Without account data nothing is added.
            if (const auto account = core::Service::Get<userdata::UserData>())
                account->characterCanCreateFree.push_back(item.value);
            break;
        case ItemType::Pet:
            if (item.PetConfigId) {
                inventory.AddNewPet(hero, *item.PetConfigId);
                playState->ObtainNewPet(*item.PetConfigId);
            }
            break;
        case ItemType::RandomPet:
            return GrantRandomPet(hero, item);
        case ItemType::CraftingMaterial:
            return GrantMaterial(hero, item);
        case ItemType::RaidEntry:
            raid->AddCharacterRaidEntry(item.value);
            break;
        case ItemType::VideoTicket:
            addVideoTicket->Dispatch(item.value);
            break;
        case ItemType::WarToken:
            events->AddEventDemonToken(item.value, Parameter->rewardReason);
            break;
        case ItemType::ArenaKey:
            addArenaKey->Dispatch(item.value);
            break;
        default:
            break;
    }
    return Same(item);
}

std::shared_ptr<userdata::ItemInfo> AddRewardFromItemInfoCmd::GrantRandomEquipment(userdata::MainCharacterData& hero,
                                                                                   const userdata::ItemInfo& item) {
    // The record keeps the random kind even after a piece is found, because Reveal chooses the
    // chest by that kind.
    auto applied = std::make_shared<userdata::ItemInfo>(userdata::ItemType::RandomEquipment, item.value, 0);
    applied->equipmentVisualIdPrefer = item.equipmentVisualIdPrefer;
    const auto piece = Rolled(hero, item.type, [&] {
        return equipment->GenerateEquipment(item.value, item.equipmentVisualIdPrefer);
    });
    // A failed roll returns the record without a piece, which Reveal takes as nothing to show.
    if (!piece) return applied;
    userdata::EquipmentCollectData& added = equipment->AddNewEquipment(hero, *piece);
    // Taken from the inventory's entry and not from the roll, so the record, the quests and the
    // play state all describe the piece as it was stored.
    applied->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(added.configId);
    ObtainEquipment(hero, added.configId);
    playState->ObtainNewEquipment(added.configId);
    return applied;
}

std::shared_ptr<userdata::ItemInfo> AddRewardFromItemInfoCmd::GrantRandomRune(userdata::MainCharacterData& hero,
                                                                              const userdata::ItemInfo& item) {
    const auto rune = Rolled(hero, item.type, [&] { return crafting->GenerateRandomRune(item.value); });
    // As with equipment, the missing rune in the record is what tells Reveal to skip the chest.
    if (!rune) return std::make_shared<userdata::ItemInfo>(userdata::ItemType::RandomRune, item.value, 0);
    equipment->AddRune(hero, rune->type, rune->rarity, rune->count(), Parameter->rewardReason);
    playState->ObtainNewRune(*rune);
    auto applied = std::make_shared<userdata::ItemInfo>(*rune);
    // Building the record from the rune describes the rune itself, so the random kind and the
    // requested value are put back. The quantity becomes 1, one reward, while the inventory above
    // received the rune's own count.
    applied->type = userdata::ItemType::RandomRune;
    applied->value = item.value;
    applied->quantity = 1;
    return applied;
}

std::shared_ptr<userdata::ItemInfo> AddRewardFromItemInfoCmd::GrantRandomPet(userdata::MainCharacterData& hero,
                                                                             const userdata::ItemInfo& item) {
    auto applied = std::make_shared<userdata::ItemInfo>(userdata::ItemType::RandomPet, item.value, 0);
    applied->petVisualIdPrefer = item.petVisualIdPrefer;
    const auto pet = Rolled(hero, item.type, [&] { return pets->GeneratePet(item.value, item.petVisualIdPrefer); });
    // Without a pet the inventory and the play state stay untouched and the record has no pet to
    // reveal.
    if (!pet) return applied;
    equipment->AddNewPet(hero, *pet);
    playState->ObtainNewPet(*pet);
    applied->PetConfigId = std::make_unique<userdata::PetConfigId>(*pet);
    return applied;
}

// For materials the value says which material and the quantity says how many, unlike most cases in
// Grant, where the value is the amount.
std::shared_ptr<userdata::ItemInfo> AddRewardFromItemInfoCmd::GrantMaterial(userdata::MainCharacterData& hero,
                                                                            const userdata::ItemInfo& item) {
    const auto material = crafting->GetMaterialInfo(item.value);
    if (!material) {
        core::DLog::LogError(fmt::format("No crafting material {0} to grant", item.value));
        // The unknown material is logged and not added, but the copy goes through the queue like
        // any other, so one bad entry does not stop the rest.
        return Same(item);
    }
    userdata::CraftingMaterial stack;
    stack.type = material->first;
    stack.rarity = material->second;
    stack.SetQuantity(item.quantity);
    equipment->AddMaterial(hero, stack.type, stack.rarity, item.quantity, Parameter->rewardReason);
    playState->ObtainNewCraftingMaterial();
    auto applied = std::make_shared<userdata::ItemInfo>(stack);
    // The amount moves into the value for display. A request with value 12 and quantity 5 adds 5
    // of material 12 and returns a record with value 5 and quantity 1.
    applied->value = item.quantity;
    applied->quantity = 1;
    return applied;
}

// One step of the reveal loop: takes the next record, or closes when none is left. OnReceived
// calls it again, so exactly one record is in progress at a time.
void AddRewardFromItemInfoCmd::Notify() {
    if (queue.empty()) {
        Close();
        return;
    }
    std::shared_ptr<userdata::ItemInfo> item = queue.front();
    queue.pop_front();
    // Looks at the record after the current one: the chest effect is told to stay enabled when
    // another random kind follows directly. With a random rune, a random pet and crystals queued,
    // the rune passes false and the pet passes true.
    const bool disableWhenFinish = queue.empty() || !IsRandomKind(queue.front()->type);
    Reveal(item, disableWhenFinish);
}

// Decides between a chest and going straight on. A chest needs both the popup setting and a rolled
// piece; its branches return without advancing the loop, which waits for the effect's callback.
// Random kinds are never listed, with or without a chest.
void AddRewardFromItemInfoCmd::Reveal(const std::shared_ptr<userdata::ItemInfo>& item, bool disableWhenFinish) {
    using userdata::ItemType;
    const bool show = Parameter->showPopup;
    switch (item->type) {
        case ItemType::RandomEquipment:
            // The chest gets a fresh record made from the piece alone, so it shows the actual
            // equipment, while the random record travels along for the callback.
            if (show && item->EquipmentConfigId)
                return ShowChestEffect(std::make_shared<userdata::ItemInfo>(*item->EquipmentConfigId),
                                       disableWhenFinish, false, item);
            return OnReceived(item, false);
        case ItemType::RandomRune:
            if (show && item->Rune)
                return ShowChestEffect(std::make_shared<userdata::ItemInfo>(*item->Rune), disableWhenFinish, false,
                                       item);
            return OnReceived(item, false);
        case ItemType::RandomPet:
            core::DLog::Log(fmt::format("show pet: {0}", show ? "True" : "False"));
            if (show && item->PetConfigId) {
                core::DLog::Log("show shop treasure");
                return ShowChestEffect(std::make_shared<userdata::ItemInfo>(*item->PetConfigId), disableWhenFinish,
                                       false, item);
            }
            return OnReceived(item, false);
        case ItemType::Equipment:
        case ItemType::Pet:
            // Handed back as an item record: not listed.
            return OnReceived(item, false);
        default:
            // Crystals, stamina, materials and the other kinds have no effect of their own and are
            // collected for the closing popup.
            return OnReceived(item, true);
    }
}

void AddRewardFromItemInfoCmd::ShowChestEffect(std::shared_ptr<userdata::ItemInfo> shown, bool disableWhenFinish,
                                               bool listed, std::shared_ptr<userdata::ItemInfo> item) {
    showBlackMask->Dispatch(dungeon::ShowBlackMaskParameter{0.0f, 0.0f, 0.9f, false, {}});
    // The callback holds this pointer, which keeps the command alive until the effect ends. It
    // requires the command to be owned by a shared pointer.
    auto self = std::static_pointer_cast<AddRewardFromItemInfoCmd>(shared_from_this());
    shop->ShowShopTreasureChestFx({std::move(shown)}, disableWhenFinish, [self, item, listed] {
        // The mask is hidden before moving on, because OnReceived may open the next chest at once;
        // in the reverse order this would hide the mask that chest had just raised.
        self->hideBlackMask->Dispatch();
        if (item->type == userdata::ItemType::RandomPet) core::DLog::Log("finish pet");
        self->OnReceived(item, listed);
    });
}

// Without chests this and Notify call each other directly, so the whole queue drains within the
// Execute call.
void AddRewardFromItemInfoCmd::OnReceived(const std::shared_ptr<userdata::ItemInfo>& item, bool listed) {
    if (listed) ret.push_back(item);
    Notify();
}

void AddRewardFromItemInfoCmd::Close() {
    auto self = std::static_pointer_cast<AddRewardFromItemInfoCmd>(shared_from_this());
    // The save is requested before the caller's callback, so it precedes whatever that callback
    // starts. Release comes last because the callback is still read from the command's parameter.
    auto closing = [self] {
        RequestSave();
        if (self->Parameter->finish) self->Parameter->finish();
        self->Release();
    };
    // A silent grant finishes at once, and the collected list is not used.
    if (!Parameter->showPopup) {
        closing();
        return;
    }
    // The popup receives the closing step and with it the duty to run it. The list can be empty,
    // for example when the rewards were all random ones, and the popup is still dispatched.
    showRewards->Dispatch(std::vector<ui::RewardItem>(ret.begin(), ret.end()), closing);
}

}  // namespace app
