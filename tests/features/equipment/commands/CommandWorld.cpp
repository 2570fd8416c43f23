/*
 * Builds the world that the equipment command tests run in: one hero with a few items, the ports
 * the commands ask for, and listeners on the signals they send. Recorders and listeners write
 * short lines to one shared trace, so a test can check both what happened and in which order. The
 * constructor fills the hero first, then binds the ports, then adds the listeners. Currency
 * signals also change the hero, so balances stay true while a command runs. The selection of
 * awakening materials goes through the global service, and the destructor removes it.
 */
#include "features/equipment/commands/CommandWorld.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/fighters/FighterFixture.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/PetItem.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/EnumNames.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace equipment_commands_test {

// Inline, so the world's members below reach the helpers whether the file is
// compiled alone or in a batch.
inline namespace GAME_FILE_LOCAL {

// Five expansion levels of 100 crystals each.
const char* const kExpand = R"({"constant": {"maxExpandLevel": 5, "crystalPerLevel": 100}})";

// Hands out the world's hero by reference, so commands change the same hero the test reads. The
// slot, the item count and the relics are fixed answers: the count stays 0 whatever the inventory
// holds.
class OneHero final : public dungeon::HeroInventory {
public:
    explicit OneHero(userdata::MainCharacterData& hero) : hero(hero) {}
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }

private:
    userdata::MainCharacterData& hero;
};

// "<label> <metric> +<value>", with the cookies in brackets when there are any.
template <class Logic>
class QuestRecorder final : public Logic {
public:
    QuestRecorder(const char* label, Trace& trace) : label(label), trace(trace) {}
    // Metric 7 raised by 2 on the daily label reads "daily 7 +2", and with the cookies a and b
    // "daily 7 +2 [a b]". The label tells the three quest kinds apart, as they share this one
    // template.
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) override {
        trace.push_back(cookies.empty() ? fmt::format("{0} {1} +{2}", label, metricId, value)
                                        : fmt::format("{0} {1} +{2} [{3}]", label, metricId, value,
                                                      fmt::join(cookies, " ")));
    }

private:
    const char* label;
    Trace& trace;
};

class TutorialRecorder final : public dungeon::TutorialManager {
public:
    explicit TutorialRecorder(Trace& trace) : trace(trace) {}
    // The key is written as its number. Returning false tells the caller that no tutorial took the
    // event, so commands go on along their normal path.
    bool Dispatch(dungeon::TutorialKey key) override {
        trace.push_back(fmt::format("tutorial {0}", static_cast<int32_t>(key)));
        return false;
    }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }

private:
    Trace& trace;
};

class EffectsRecorder final : public features::CommandEffects {
public:
    explicit EffectsRecorder(Trace& trace) : trace(trace) {}
    void PlaySfx(av::UISfx sfx) override { trace.push_back("sound " + helpers::EnumToString(sfx)); }
    // Nothing is saved. The line's place in the trace shows whether a command asked for the save
    // after its changes.
    void RequestSave() override { trace.push_back("save"); }

private:
    Trace& trace;
};

class FractionSoulLink final : public features::SoulLinkAwakenBonus {
public:
    explicit FractionSoulLink(const double& fraction) : fraction(fraction) {}
    // The cast drops the fraction: a bonus of 25 at 0.5 gives 12. Pets get 0 whatever the fraction
    // is.
    int32_t GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind) override {
        return kind == app::EnhanceItemType::PET ? 0 : static_cast<int32_t>(bonusExp * fraction);
    }

private:
    // Kept as a reference, so a test can change the world's fraction after construction and the
    // next call uses it.
    const double& fraction;
};

// Gives "equipped 5" for an item and "equipped nothing" for a null one, so signals sent without an
// item can be checked too.
std::string ItemLine(const char* what, const std::shared_ptr<const features::IItem>& item) {
    return item ? fmt::format("{0} {1}", what, item->collectID()) : fmt::format("{0} nothing", what);
}

template <class S>
std::shared_ptr<S> Bound(platform::inject::InjectionBinder& binder) {
    // The singleton binding matters: commands that ask the binder for the signal later get this
    // same object, and so reach the listeners added to it here.
    binder.Bind<S>().ToSingleton();
    return binder.Get<S>();
}

}  // namespace GAME_FILE_LOCAL
// The helpers above serve the fixture's members below.
using namespace GAME_FILE_LOCAL;

void RoundNumberLogic::LockItem(userdata::MainCharacterData& hero, const features::IItem& item) {
    // An id alone does not say whether it means a pet or a piece of equipment, as the two are
    // stored apart. The kind given to this logic decides which list is used, here and in the
    // methods below.
    if (kind == app::EnhanceItemType::PET)
        hero.GetItemLockData().LockPet(item.collectID());
    else
        hero.GetItemLockData().LockIEquipment(item.collectID());
}

void RoundNumberLogic::UnLockItem(userdata::MainCharacterData& hero, const features::IItem& item) {
    if (kind == app::EnhanceItemType::PET)
        hero.GetItemLockData().UnlockPet(item.collectID());
    else
        hero.GetItemLockData().UnlockEquipment(item.collectID());
}

bool RoundNumberLogic::IsLocked(userdata::MainCharacterData& hero, const features::IItem& item) {
    return kind == app::EnhanceItemType::PET ? hero.GetItemLockData().IsLockedPet(item.collectID())
                                             : hero.GetItemLockData().IsLocked(item.collectID());
}

bool RoundNumberLogic::IsEquipped(userdata::MainCharacterData& hero, const features::IItem& item) {
    // A hero wears a single pet, so one id is compared; equipment is looked up across the slots.
    if (kind == app::EnhanceItemType::PET) return hero.GetPetEquippedData().petCollectId == item.collectID();
    return config::EquipmentTools::IsEquippedEquipment(hero, item.collectID());
}

int32_t RoundNumberLogic::GetSellPrice(const features::IItem& item) {
    // A test lists prices only for the items it cares about. The rest sell for 50, so two unlisted
    // items bring 100.
    const auto price = sellPrices.find(item.collectID());
    return price == sellPrices.end() ? 50 : price->second;
}

void RoundNumberLogic::DeleteItem(userdata::MainCharacterData& hero, const features::IItem& item) {
    // Traced before the removal, so the line is written even when the inventory does not hold the
    // item.
    trace.push_back(fmt::format("delete {0}", item.collectID()));
    if (kind == app::EnhanceItemType::PET)
        hero.GetInventoryData()->RemovePet(item.collectID());
    else
        hero.GetInventoryData()->RemoveEquipment(item.collectID(), hero.GetItemLockData(),
                                                 *hero.GetCharacterEquippedEquipmentData());
}

// Returns null for an id the hero does not own. Each call makes a new item, so compare items by
// collect id and not by pointer.
std::shared_ptr<const features::IItem> RoundNumberLogic::GetItem(userdata::MainCharacterData& hero, int32_t collectId) {
    if (kind == app::EnhanceItemType::PET) {
        const userdata::PetCollectData* pet = hero.GetInventoryData()->GetPetCollectData(collectId);
        return pet ? std::make_shared<features::PetItem>(*pet) : nullptr;
    }
    const userdata::EquipmentCollectData* piece = hero.GetInventoryData()->GetEquipmentCollectData(collectId);
    return piece ? std::make_shared<features::EquipmentItem>(*piece) : nullptr;
}

CommandWorld::CommandWorld() {
    // The expansion table is added to the usual fighter tables. The same set goes to the progress
    // port and to the binder, so commands and stats read the same numbers.
    configs = equipment_test::HeroFighterTables({{&config::InventoryExpandConfig::Type(), kExpand}});
    progress = std::make_shared<equipment_test::TableProgress>(configs);
    hero.groupId = 1;
    hero.subId = 1;
    hero.AddSoul(2000, "test", userdata::RewardReason::Undifined);
    // 500 crystals pay for exactly five expansion levels at 100 each.
    hero.AddCrystal(500, "test", userdata::RewardReason::Undifined);
    auto inventory = std::make_unique<userdata::InventoryData>();
    // Three rings with equal stats, so a test can wear one and use the others as material or sell
    // them. Their visual ids are 45, 47 and 48, which lets a test tell the looks apart.
    for (const int32_t ring : {5, 7, 8}) {
        auto piece = fighter_test::Piece(config::EquipmentType::RING, config::StatType::BONUS_ATK, 21);
        piece.collectID = ring;
        piece.configId.visualId = 40 + ring;
        inventory->equipmentCollectDatas.Set(std::to_string(ring), piece);
    }
    auto amulet = fighter_test::Piece(config::EquipmentType::AMULET, config::StatType::BONUS_HP, 400);
    amulet.collectID = 3;
    inventory->equipmentCollectDatas.Set("3", amulet);
    userdata::PetCollectData pet;
    pet.collectID = 2;
    pet.PetConfigId.Rarity = config::Rarity::MAGIC;
    inventory->petCollectDatas.Set("2", pet);
    hero.SetInventoryData(std::move(inventory));
    // The hero starts with nothing worn, but the record has to exist because deleting a piece
    // dereferences it.
    hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());

    equipmentLogic = std::make_shared<RoundNumberLogic>(app::EnhanceItemType::EQUIPMENT, trace);
    petLogic = std::make_shared<RoundNumberLogic>(app::EnhanceItemType::PET, trace);
    class BothKinds final : public features::ItemLogics {
    public:
        BothKinds(CommandWorld& world) : world(world) {}
        // The logic is looked up in the world on each call, and the world keeps ownership of it.
        // Any kind other than PET gets the equipment logic.
        features::IItemLogic* GetIItemLogic(app::EnhanceItemType kind) override {
            return kind == app::EnhanceItemType::PET ? world.petLogic.get() : world.equipmentLogic.get();
        }

    private:
        CommandWorld& world;
    };
    // Kept in a local as well as bound, because the purchase listener below captures it.
    const auto heroes = std::make_shared<OneHero>(hero);
    binder.Bind<dungeon::HeroInventory>().ToValue(heroes);
    binder.Bind<features::ItemLogics>().ToValue(std::make_shared<BothKinds>(*this));
    binder.Bind<features::CommandEffects>().ToValue(std::make_shared<EffectsRecorder>(trace));
    binder.Bind<config::ConfigManager>().ToValue(configs);
    binder.Bind<dungeon::HeroProgress>().ToValue(progress);
    binder.Bind<dungeon::Metric>().ToValue(metric);
    binder.Bind<dungeon::AchievementLogic>().ToValue(
        std::make_shared<QuestRecorder<dungeon::AchievementLogic>>("achievement", trace));
    binder.Bind<dungeon::DailyQuestLogic>().ToValue(
        std::make_shared<QuestRecorder<dungeon::DailyQuestLogic>>("daily", trace));
    binder.Bind<dungeon::CampaignLogic>().ToValue(
        std::make_shared<QuestRecorder<dungeon::CampaignLogic>>("campaign", trace));
    binder.Bind<dungeon::TutorialManager>().ToValue(std::make_shared<TutorialRecorder>(trace));
    binder.Bind<features::SoulLinkAwakenBonus>().ToValue(std::make_shared<FractionSoulLink>(soulLinkBonus));

    // The listeners capture this world and several ports hold references into it, so it has to
    // stay in place, alive, for as long as the binder is used.
    const auto tooltip = Bound<dungeon::ShowTooltipPopupSignal>(binder);
    tooltip->AddListener([this](dungeon::ShowTooltipParameter p) { trace.push_back("tooltip " + p.message); });
    const auto consumeSoul = Bound<app::ConsumeSoulSignal>(binder);
    consumeSoul->AddListener([this](int32_t value, std::string source, helpers::Reason reason) {
        // The hero is charged first and the line written after, so a traced payment has already
        // reached the balance. The line leaves out the source, unlike the one for added souls.
        hero.ConsumeSoul(value, source, reason);
        trace.push_back(fmt::format("souls -{0} {1}", value, helpers::EnumToString(reason)));
    });
    const auto consumeCrystal = Bound<app::ConsumeCrystalSignal>(binder);
    consumeCrystal->AddListener([this](int32_t value, std::string source, helpers::Reason reason) {
        hero.ConsumeCrystal(value, source, reason);
        trace.push_back(fmt::format("crystals -{0} {1}", value, helpers::EnumToString(reason)));
    });
    Bound<dungeon::AddCharacterSoulSignal>(binder)->AddListener(
        [this](int32_t value, std::string source, userdata::RewardReason reason) {
            hero.AddSoul(value, source, reason);
            trace.push_back(fmt::format("souls +{0} {1} {2}", value, source, helpers::EnumToString(reason)));
        });
    // Paid by the game's own purchase command.
    Bound<features::CheckAndConsumeResourcesToPurchaseSignal>(binder)->AddListener(
        [=, this](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
            // The request is traced before the purchase command runs, so a payment or tooltip that
            // follows from it comes later in the trace.
            trace.push_back(fmt::format("purchase {0} {1} {2}", price, helpers::EnumToString(currency),
                                        helpers::EnumToString(reason)));
            // The command takes plain pointers. They stay valid because this listener captured the
            // shared pointers by value, which outlive the constructor's locals.
            features::CheckAndConsumeResourcesToPurchaseCmd({heroes.get(), consumeCrystal.get(), consumeSoul.get(),
                                                             tooltip.get()})
                .Execute(currency, price, std::move(onPaid), reason);
        });
    Bound<dungeon::UpdateFirstAnniversaryQuestProgressSignal>(binder)->AddListener(
        [this](config::QuestType quest, int32_t value) {
            trace.push_back(fmt::format("anniversary {0} +{1}", helpers::EnumToString(quest), value));
        });

    // From here on the listeners only write down the success signals and leave the hero alone. Any
    // change a test sees beside such a line was made by the command itself.
    Bound<features::OnEquipEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("equipped", item)); });
    Bound<features::OnUnequipEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("unequipped", item)); });
    Bound<features::OnAutoEquipEquipmentSuccessSignal>(binder)->AddListener([this] { trace.push_back("auto-equipped"); });
    Bound<features::OnUnequipAllEquipmentSuccessSignal>(binder)->AddListener([this] { trace.push_back("unequipped all"); });
    Bound<features::OnEnhanceEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) {
            // Adds the level the sent item reports, as in "enhanced 5 at level 2", so an item sent
            // with its old level shows up.
            trace.push_back(fmt::format("{0} at level {1}", ItemLine("enhanced", item), item->enhanceLevel()));
        });
    Bound<features::OnAddAwakenEquipmentMaterialSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("material added", item)); });
    Bound<features::OnRemoveAwakenEquipmentMaterialSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("material removed", item)); });
    Bound<features::OnAwakenEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) {
            // As with enhancing, the exp comes from the item in the signal and not from the hero's
            // record.
            trace.push_back(fmt::format("{0} with exp {1}", ItemLine("awakened", item), item->awakenExp()));
        });
    Bound<features::OnSellOneEquipmentSuccessSignal>(binder)->AddListener([this] { trace.push_back("sold one"); });
    Bound<features::OnSellAllEquipmentSuccessSignal>(binder)->AddListener([this] { trace.push_back("sold all"); });
    Bound<features::OnExpandInventorySuccessSignal>(binder)->AddListener([this] { trace.push_back("expanded"); });
    Bound<features::OnLockEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("locked", item)); });
    Bound<features::OnUnlockEquipmentSuccessSignal>(binder)->AddListener(
        [this](std::shared_ptr<const features::IItem> item) { trace.push_back(ItemLine("unlocked", item)); });
    Bound<features::OnEnableEquipmentVisualSignal>(binder)->AddListener(
        [this](config::EquipmentType type) { trace.push_back("look shown " + helpers::EnumToString(type)); });
    Bound<features::OnDisableEquipmentVisualSignal>(binder)->AddListener(
        [this](config::EquipmentType type) { trace.push_back("look hidden " + helpers::EnumToString(type)); });

    // Commands reach the material selection through this global service instead of the binder, so
    // only one world should be alive at a time.
    core::Service::Set(selection);
}

// Takes the selection out again, so that a later test does not find the materials chosen in this
// one.
CommandWorld::~CommandWorld() { core::Service::Unset<features::AwakenEquipmentMaterialData>(); }

// Builds an item from the hero's record at the time of the call. The id must be one the hero owns,
// as the lookup is dereferenced without a check.
std::shared_ptr<const features::IItem> CommandWorld::Piece(int32_t collectId) {
    return std::make_shared<features::EquipmentItem>(Owned(collectId));
}

std::shared_ptr<const features::IItem> CommandWorld::Pet(int32_t collectId) {
    // The hero starts with one pet, id 2; other ids work only after a test has added them.
    return std::make_shared<features::PetItem>(*hero.GetInventoryData()->GetPetCollectData(collectId));
}

// Refers to the inventory's own record, so writing to it changes what the commands read. Do not
// hold on to it once the piece may have been deleted.
userdata::EquipmentCollectData& CommandWorld::Owned(int32_t collectId) {
    return *hero.GetInventoryData()->GetEquipmentCollectData(collectId);
}

}  // namespace equipment_commands_test
