/*
 * Tests two commands that reward a watched video around a dungeon run: one grants a bonus on what
 * was collected, the other gives back what the run cost. Both take the same path: ask for a
 * payment of one video point, wait for its callback, hand a grant to the reward path, and go on
 * when the grant calls back. The doubles hold both callbacks until a test releases them, so the
 * state between the steps can be checked. BonusWorld and RetainWorld wire the commands to these
 * doubles, and FindEquipmentHighest, which looks for the best piece, is also tried alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "dungeon/ports/EquipmentGeneratorPort.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/rewards/WatchVodGainBonusItemCmd.h"
#include "dungeon/rewards/WatchVodRetainResourcesCmd.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/win/FindEquipmentHighest.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "support/dungeon/TrialDoubles.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using dungeon::BonusItemType;
using testing::ElementsAre;
using testing::Pair;

// Pays when the test says so, answering when the test lets it.
class VideoPayments final : public dungeon::VideoPointPurchases {
public:
    int32_t GetCurrentVideoPoint() override { return 1; }
    // Each request is recorded, paid or not, so a failed video still shows in asked. The callback
    // is kept only when watched is true, and a later paid request replaces one still pending.
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override {
        asked.emplace_back(price, reason);
        if (watched) pending = std::move(onPurchase);
    }
    void Watch() {
        // The exchange empties pending before the callback runs, so a second Watch does nothing,
        // and a callback that asks for another payment can store its own without losing it.
        if (pending) std::exchange(pending, {})();
    }

    // Read when the purchase is asked for, not in Watch, so a test has to set it before it runs
    // the command.
    bool watched = true;
    std::vector<std::pair<int32_t, helpers::Reason>> asked;
    std::function<void()> pending;
};

// Keeps every grant; the reward path calls back when the test says so.
class HeldGrants final : public dungeon::RewardGrants {
public:
    void AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) override { granted.push_back(std::move(parameter)); }
    // Throws when no grant has this index, so calling back too early fails the test instead of
    // reading past the end. The callback stays in place, and calling twice runs it twice.
    void CallBack(std::size_t index = 0) { granted.at(index).finish(); }
    std::vector<dungeon::AddRewardParameter> granted;
};

// Hands out a fixed piece and keeps the weights it was asked with.
class FixedGenerator final : public dungeon::EquipmentGenerator {
public:
    // Takes the first entry of each weight list, so the piece mirrors the request: asked for
    // HELMET and LEGENDARY, it returns just that. Each list needs at least one entry, since
    // front() on an empty one is undefined.
    std::optional<userdata::EquipmentConfigId> Generate(const dungeon::EquipmentGenerationWeights& weights) override {
        asked.push_back(weights);
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = weights.types.front().first;
        piece.Rarity = weights.rarities.front().first;
        piece.Tier = weights.grades.front().first;
        return piece;
    }
    std::vector<dungeon::EquipmentGenerationWeights> asked;
};

// The visual id is the label by which a test tells two pieces of the same rarity apart.
userdata::ItemInfo Piece(config::EquipmentType type, config::Rarity rarity, int32_t visualId) {
    userdata::ItemInfo item;
    item.type = userdata::ItemType::Equipment;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item.EquipmentConfigId->EquipmentType = type;
    item.EquipmentConfigId->Rarity = rarity;
    item.EquipmentConfigId->visualId = visualId;
    item.quantity = 1;
    return item;
}

userdata::ItemInfo Souls(int32_t value) {
    userdata::ItemInfo item;
    item.type = userdata::ItemType::Soul;
    item.value = value;
    return item;
}

// An initializer list could only copy its elements, while ItemInfo holds a unique_ptr. The fold
// moves each item in instead and keeps the order of the arguments, which decides between pieces of
// equal rarity.
template <class... Items>
std::vector<userdata::ItemInfo> Rewards(Items... items) {
    std::vector<userdata::ItemInfo> list;
    (list.push_back(std::move(items)), ...);
    return list;
}

// Only the dungeon id, the experience, the souls and the rewards vary between tests; the other
// arguments are fixed.
std::shared_ptr<dungeon::DungeonWinParameter> WinOf(int32_t dungeonId, int32_t exp, int32_t souls,
                                                    std::vector<userdata::ItemInfo> rewards) {
    auto list = std::make_shared<dungeon::RewardList>(std::move(rewards));
    return std::make_shared<dungeon::DungeonWinParameter>("Daz", 0, dungeonId, exp, 0, souls, 0, 0, 30, nullptr,
                                                          nullptr, nullptr, std::move(list), std::nullopt);
}

struct BonusWorld {
    BonusWorld() {
        // The loader answers nullopt for every name, so the tables used here come from the
        // MapConfig calls below.
        playState->configManager = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        // The two lists differ in each place, so reading the wrong one changes the amount.
        playState->configManager->MapConfig<config::GameConfigConstant>(
            R"({"config": {"bonusExpFromWatchVodRate": [1, 0], "bonusSoulFromWatchVodRate": [2, 4]}})");
        // Only dungeon 5 has a row; a later test uses 9 for the lack of one. Each grade is written
        // as grade=weight, so "1=70" becomes grade 1 with weight 70. The row's COMMON and WEAPON
        // differ from the best piece of the regeneration test, which shows that type and rarity
        // are not taken from here.
        playState->configManager->MapConfig<config::JsonDungeonDropConfig>(
            R"({"dungeon_1_3_NORMAL": {"5": {"dungeonId": 5, "maxDropCount": 2, "grades": ["1=70", "2=30"],
                "rarities": ["COMMON=100"], "types": ["WEAPON=100"], "dropPercentage": 12}}})");
        // Each listener writes its own word into told, so a test sees which signal fired as well
        // as its value. The listeners capture this, so a BonusWorld has to stay where it was
        // built.
        addExp->AddListener([this](int32_t value) { told.push_back(fmt::format("exp {0}", value)); });
        addSoul->AddListener([this](int32_t value) { told.push_back(fmt::format("soul {0}", value)); });
        addEquipment->AddListener([this](std::shared_ptr<const userdata::EquipmentConfigId> piece) {
            told.push_back(fmt::format("equipment rarity {0}", static_cast<int>(piece->Rarity)));
        });
    }

    void Ask(BonusItemType bonus, std::shared_ptr<dungeon::DungeonWinParameter> win) {
        // The command is a temporary that is gone when Execute returns, while the payment and
        // grant callbacks run later, from Watch and CallBack. Those callbacks therefore can't rely
        // on the command object and have to keep alive what they use.
        dungeon::WatchVodGainBonusItemCmd({payments, grants, heroes, playState, generator, addExp, addSoul, addEquipment})
            .Execute(bonus, std::move(win));
    }
    // A reference into the hero's data, used both to set the day's counts before a command and to
    // read them after it.
    userdata::DungeonWatchVodData& Watched() { return heroes->hero.GetDungeonWatchVodData(); }

    std::shared_ptr<VideoPayments> payments = std::make_shared<VideoPayments>();
    std::shared_ptr<HeldGrants> grants = std::make_shared<HeldGrants>();
    std::shared_ptr<dungeon_test::CurrentHeroInventory> heroes = std::make_shared<dungeon_test::CurrentHeroInventory>();
    std::shared_ptr<dungeon_test::ModeBoostRules> playState = std::make_shared<dungeon_test::ModeBoostRules>();
    std::shared_ptr<FixedGenerator> generator = std::make_shared<FixedGenerator>();
    std::shared_ptr<dungeon::AddBonusExpFromWatchVodSignal> addExp = std::make_shared<dungeon::AddBonusExpFromWatchVodSignal>();
    std::shared_ptr<dungeon::AddBonusSoulFromWatchVodSignal> addSoul =
        std::make_shared<dungeon::AddBonusSoulFromWatchVodSignal>();
    std::shared_ptr<dungeon::AddEquipmentFromWatchVodSignal> addEquipment =
        std::make_shared<dungeon::AddEquipmentFromWatchVodSignal>();
    std::vector<std::string> told;
};

// Rates [1, 0] for experience and [2, 4] for souls; 500 experience and 40
// souls collected.
TEST(WatchVodGainBonusItemCmdTest, TheNthVideoOfTheDayGrantsTheCollectedAmountTimesItsRatePlusOne) {
    struct Case {
        const char* name;
        BonusItemType bonus;
        // Videos of this kind already watched before the call; it serves as the index into the
        // list of rates.
        int32_t watchedToday;
        helpers::Reason reason;
        userdata::ItemType granted;
        int32_t value;
        const char* told;
    };
    // The grant is amount * (rate + 1). For experience, count 0 takes rate 1 and gives 500 * 2 =
    // 1000, count 1 takes rate 0 and gives 500, and count 7 lies past the two entries and takes
    // the last, again 500. For souls, 40 * 3 = 120 and 40 * 5 = 200.
    const Case cases[] = {
        {"first experience video: rate 1", BonusItemType::Exp, 0, helpers::Reason::ExpBonus, userdata::ItemType::Exp,
         1000, "exp 1000"},
        {"second experience video: rate 0", BonusItemType::Exp, 1, helpers::Reason::ExpBonus, userdata::ItemType::Exp,
         500, "exp 500"},
        {"past the list: its last rate", BonusItemType::Exp, 7, helpers::Reason::ExpBonus, userdata::ItemType::Exp, 500,
         "exp 500"},
        {"first soul video: rate 2", BonusItemType::Soul, 0, helpers::Reason::SoulBonus, userdata::ItemType::Soul, 120,
         "soul 120"},
        {"second soul video: rate 4", BonusItemType::Soul, 1, helpers::Reason::SoulBonus, userdata::ItemType::Soul, 200,
         "soul 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusWorld world;
        // Only the counter of the tested kind is set and the other stays 0. A lookup by the wrong
        // counter would then pay the second experience video 1000 instead of 500.
        world.Watched().watchVodBonusExpCount = c.bonus == BonusItemType::Exp ? c.watchedToday : 0;
        world.Watched().watchVodBonusSoulCount = c.bonus == BonusItemType::Soul ? c.watchedToday : 0;
        world.Ask(c.bonus, WinOf(5, 500, 40, {}));
        EXPECT_THAT(world.payments->asked, ElementsAre(Pair(1, c.reason)));
        EXPECT_TRUE(world.grants->granted.empty()) << "nothing before the video";

        // Runs the purchase callback, which files the grant and raises the counter. Both are done
        // before the reward path answers.
        world.payments->Watch();
        ASSERT_EQ(world.grants->granted.size(), 1u);
        const dungeon::AddRewardParameter& grant = world.grants->granted[0];
        ASSERT_EQ(grant.ItemInfos.size(), 1u);
        EXPECT_EQ(grant.ItemInfos[0]->type, c.granted);
        EXPECT_EQ(grant.ItemInfos[0]->value, c.value);
        EXPECT_EQ(grant.ItemInfos[0]->quantity, 1);
        EXPECT_EQ(grant.source, "Reward.WatchAds");
        EXPECT_EQ(grant.rewardReason, userdata::RewardReason::DungeonEnd);
        EXPECT_TRUE(grant.showPopup);
        // The counter goes up with the payment, without waiting for the grant to call back.
        const int32_t counted = c.bonus == BonusItemType::Exp ? world.Watched().watchVodBonusExpCount
                                                              : world.Watched().watchVodBonusSoulCount;
        EXPECT_EQ(counted, c.watchedToday + 1);
        EXPECT_TRUE(world.told.empty()) << "the popup hears of it once the reward is granted";

        world.grants->CallBack();
        EXPECT_THAT(world.told, ElementsAre(c.told));
    }
}

TEST(WatchVodGainBonusItemCmdTest, AFailedVideoCountsAndGrantsNothing) {
    for (BonusItemType bonus : {BonusItemType::Exp, BonusItemType::Soul, BonusItemType::Item}) {
        BonusWorld world;
        world.payments->watched = false;
        // Dungeon 5 has a drop row and the result holds a piece, so for the item bonus too the
        // failed payment is the only reason that nothing is granted.
        world.Ask(bonus, WinOf(5, 500, 40, Rewards(Piece(config::EquipmentType::WEAPON, config::Rarity::RARE, 1))));
        world.payments->Watch();
        EXPECT_EQ(world.payments->asked.size(), 1u);
        EXPECT_TRUE(world.grants->granted.empty());
        // One sum covers the three counters, so a video that raised the counter of another kind
        // would show as well.
        EXPECT_EQ(world.Watched().watchVodBonusExpCount + world.Watched().watchVodBonusSoulCount +
                      world.Watched().watchVodRandomItemCount,
                  0);
    }
}

TEST(WatchVodGainBonusItemCmdTest, TheBestPieceIsTheHighestRarityAndTheLaterOneAmongEquals) {
    struct Case {
        const char* name;
        std::vector<userdata::ItemInfo> rewards;
        // The pieces below carry visual ids 1 to 3, which leaves 0 free as the marker.
        int32_t bestVisual;  // 0: none
    };
    std::vector<Case> cases;
    {
        std::vector<userdata::ItemInfo> list;
        list.push_back(Piece(config::EquipmentType::WEAPON, config::Rarity::RARE, 1));
        // Souls sets no EquipmentConfigId, so the search has to pass over this item without
        // reading a rarity from it. It stands between the two RARE pieces to show that the search
        // goes on after it.
        list.push_back(Souls(30));
        list.push_back(Piece(config::EquipmentType::HELMET, config::Rarity::RARE, 2));
        // Lower than the RARE piece before it, so being last is not enough to win; only an equal
        // or higher rarity replaces the best so far.
        list.push_back(Piece(config::EquipmentType::CHEST_ARMOR, config::Rarity::COMMON, 3));
        cases.push_back({"two of the same highest rarity: the later", std::move(list), 2});
    }
    {
        std::vector<userdata::ItemInfo> list;
        list.push_back(Piece(config::EquipmentType::WEAPON, config::Rarity::COMMON, 1));
        list.push_back(Piece(config::EquipmentType::HELMET, config::Rarity::LEGENDARY, 2));
        list.push_back(Piece(config::EquipmentType::WEAPON, config::Rarity::MAGIC, 3));
        cases.push_back({"a lower rarity later does not replace it", std::move(list), 2});
    }
    {
        std::vector<userdata::ItemInfo> list;
        list.push_back(Souls(30));
        cases.push_back({"no equipment", std::move(list), 0});
    }
    // Not const, because the rewards are moved out of each case into the win.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a variable because the search returns a plain pointer, and the win has to live
        // for as long as that pointer is read.
        const auto win = WinOf(5, 0, 0, std::move(c.rewards));
        const userdata::ItemInfo* best = dungeon::FindEquipmentHighest(*win);
        if (c.bestVisual == 0) {
            EXPECT_EQ(best, nullptr);
        } else {
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(best->EquipmentConfigId->visualId, c.bestVisual);
        }
    }
}

// The best piece is the LEGENDARY helmet. Its type and rarity each go to the generator as a single
// entry of weight 100, which leaves no choice there, while the grades keep the weights 70 and 30
// of the row for dungeon 5.
TEST(WatchVodGainBonusItemCmdTest, TheRegeneratedPieceKeepsTheBestTypeAndRarityWithTheDropRowsGrades) {
    BonusWorld world;
    world.Ask(BonusItemType::Item, WinOf(5, 0, 0,
                                         Rewards(Piece(config::EquipmentType::WEAPON, config::Rarity::MAGIC, 1),
                                                 Piece(config::EquipmentType::HELMET, config::Rarity::LEGENDARY, 2))));
    EXPECT_THAT(world.payments->asked, ElementsAre(Pair(1, helpers::Reason::ItemBonus)));
    world.payments->Watch();

    ASSERT_EQ(world.generator->asked.size(), 1u);
    const dungeon::EquipmentGenerationWeights& weights = world.generator->asked[0];
    EXPECT_THAT(weights.types, ElementsAre(Pair(config::EquipmentType::HELMET, 100.0f)));
    EXPECT_THAT(weights.rarities, ElementsAre(Pair(config::Rarity::LEGENDARY, 100.0f)));
    EXPECT_THAT(weights.grades, ElementsAre(Pair(static_cast<config::EquipmentTier>(1), 70.0f),
                                            Pair(static_cast<config::EquipmentTier>(2), 30.0f)));
    EXPECT_EQ(world.Watched().watchVodRandomItemCount, 1);
    ASSERT_EQ(world.grants->granted.size(), 1u);
    const dungeon::AddRewardParameter& grant = world.grants->granted[0];
    ASSERT_EQ(grant.ItemInfos.size(), 1u);
    // Stops the test before the next line reads through the pointer.
    ASSERT_NE(grant.ItemInfos[0]->EquipmentConfigId, nullptr);
    EXPECT_EQ(grant.ItemInfos[0]->EquipmentConfigId->EquipmentType, config::EquipmentType::HELMET);
    // The item bonus carries a different source text from experience and souls, though the reward
    // reason is the same.
    EXPECT_EQ(grant.source, "Dungeon.End");
    EXPECT_EQ(grant.rewardReason, userdata::RewardReason::DungeonEnd);
    world.grants->CallBack();
    // The signal carries the generated piece, and FixedGenerator copies the asked rarity into it,
    // so LEGENDARY here has passed through the whole chain.
    EXPECT_THAT(world.told, ElementsAre(fmt::format("equipment rarity {0}", static_cast<int>(config::Rarity::LEGENDARY))));
}

// Both cases end after the payment: dungeon 9 has no row to take grades from, and a result of
// souls alone has no best piece. The video has been asked for and watched, but the generator is
// not called and the day's counter stays at 0.
TEST(WatchVodGainBonusItemCmdTest, NoDropRowOrNoRewardPieceGrantsNothingAfterThePayment) {
    struct Case {
        const char* name;
        int32_t dungeonId;
        bool withPiece;
    };
    for (const Case& c : {Case{"a dungeon without a drop row", 9, true}, Case{"a result without equipment", 5, false}}) {
        SCOPED_TRACE(c.name);
        BonusWorld world;
        std::vector<userdata::ItemInfo> rewards;
        // Both cases hold souls, so the second one tests a list without equipment, not an empty
        // list.
        rewards.push_back(Souls(30));
        if (c.withPiece) rewards.push_back(Piece(config::EquipmentType::WEAPON, config::Rarity::RARE, 1));
        world.Ask(BonusItemType::Item, WinOf(c.dungeonId, 0, 0, std::move(rewards)));
        world.payments->Watch();
        EXPECT_EQ(world.payments->asked.size(), 1u);
        EXPECT_TRUE(world.generator->asked.empty());
        EXPECT_TRUE(world.grants->granted.empty());
        EXPECT_EQ(world.Watched().watchVodRandomItemCount, 0);
    }
}

// The mode's stamina cost and kind, as the test sets them.
class CostMode final : public dungeon_test::UnusedBattleMode {
public:
    // Both methods read the fields at the time of the call, so a test can set them after
    // RetainWorld is built, as long as it does so before Retain.
    config::BattleMode BattleMode() override { return mode; }
    int32_t KeyRequire() override { return stamina; }
    config::BattleMode mode = config::BattleMode::Adventure;
    int32_t stamina = 0;
};

struct RetainWorld {
    RetainWorld() {
        // Shares the run record's config manager, so a table a test maps through record.configs is
        // also the one the command reads through playState.
        playState->configManager = record.configs;
        // Captures this to count the runs, so a RetainWorld must not be moved once built.
        continuation = [this] { ++continued; };
    }
    void Retain() {
        dungeon::WatchVodRetainResourcesCmd({payments, grants, mode, board, playState}).Execute(continuation);
    }
    // Flattens the first grant into pairs of type and value in the order granted, so a comparison
    // checks the order too. Throws when there is no grant; a test checks the count first.
    std::vector<std::pair<userdata::ItemType, int32_t>> Granted() const {
        std::vector<std::pair<userdata::ItemType, int32_t>> items;
        for (const auto& item : grants->granted.at(0).ItemInfos) items.emplace_back(item->type, item->value);
        return items;
    }

    std::shared_ptr<VideoPayments> payments = std::make_shared<VideoPayments>();
    std::shared_ptr<HeldGrants> grants = std::make_shared<HeldGrants>();
    std::shared_ptr<CostMode> mode = std::make_shared<CostMode>();
    std::shared_ptr<dungeon::DungeonService> board = std::make_shared<dungeon::DungeonService>();
    std::shared_ptr<dungeon_test::ModeBoostRules> playState = std::make_shared<dungeon_test::ModeBoostRules>();
    userdata::MainCharacterData hero;
    // Built from board and hero, so it has to be declared after them: members are initialized in
    // the order of declaration and destroyed in reverse.
    dungeon_test::RunRecord record{*board, hero};
    std::function<void()> continuation;
    int continued = 0;
};

TEST(WatchVodRetainResourcesCmdTest, TheRunsStaminaTicketsAndRaidEntryComeBackPerMode) {
    using Boost = userdata::BoostItemType;
    using Item = userdata::ItemType;
    struct Case {
        const char* name;
        config::BattleMode mode;
        int32_t stamina;
        std::vector<Boost> used;
        bool raidLimitsEntries;
        // In the order the command lists them: stamina first, then the tickets or the raid entry.
        std::vector<std::pair<Item, int32_t>> back;
    };
    // Stamina comes back with the mode's cost as its value, and a cost of 0 adds no item. Each
    // used ticket comes back as 1, in a fixed order: the second row sets the auto ticket before
    // the other two, yet it returns last. A raid entry needs both the RaidBoss mode and the limit
    // switched on; the rows with only one of them get none.
    const Case cases[] = {
        {"adventure without tickets: stamina alone", config::BattleMode::Adventure, 6, {}, false, {{Item::Stamina, 6}}},
        {"adventure with every boost: the three tickets, never the potion",
         config::BattleMode::Adventure,
         6,
         {Boost::HpPotion, Boost::AutoTicket, Boost::BonusExpGainTicket, Boost::BonusSoulGainTicket},
         false,
         {{Item::Stamina, 6}, {Item::ExpTicket, 1}, {Item::SoulTicket, 1}, {Item::AutoTicket, 1}}},
        {"tower", config::BattleMode::BloodyTower, 3, {Boost::AutoTicket}, false, {{Item::Stamina, 3}, {Item::AutoTicket, 1}}},
        {"daily challenge", config::BattleMode::DailyChallenge, 4, {}, false, {{Item::Stamina, 4}}},
        {"raid with limited entries: one entry back", config::BattleMode::RaidBoss, 2, {}, true,
         {{Item::Stamina, 2}, {Item::RaidEntry, 1}}},
        {"raid without a limit", config::BattleMode::RaidBoss, 2, {}, false, {{Item::Stamina, 2}}},
        {"a limit on raid entries does not touch other modes", config::BattleMode::Adventure, 2, {}, true,
         {{Item::Stamina, 2}}},
        {"a trial costs nothing: no stamina item", config::BattleMode::CostumeTest, 0, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RetainWorld world;
        world.mode->mode = c.mode;
        world.mode->stamina = c.stamina;
        // Marks the boost as used on the run record, which is where the command learns what the
        // run spent.
        for (Boost boost : c.used) world.record.Get().SetUseBoostItem(boost, true);
        // Doubled braces are fmt's escape for single ones, and a bool prints as true or false,
        // which JSON reads as its own literals.
        world.record.configs->MapConfig<config::RaidBossConfig>(
            fmt::format(R"({{"constants": {{"0": {{"enableLimitedEntries": {0}}}}}}})", c.raidLimitsEntries));
        world.Retain();
        EXPECT_THAT(world.payments->asked, ElementsAre(Pair(1, helpers::Reason::RetainBooster)));
        world.payments->Watch();
        // Holds for the trial as well: with nothing to give back, a grant with an empty list is
        // still sent, so there is still a callback for the continuation to wait on.
        ASSERT_EQ(world.grants->granted.size(), 1u);
        EXPECT_EQ(world.Granted(), c.back);
        EXPECT_TRUE(world.grants->granted[0].showPopup);
        EXPECT_EQ(world.grants->granted[0].source, "");
        EXPECT_EQ(world.grants->granted[0].rewardReason, userdata::RewardReason::WatchAdsRetainResourcesInDungeon);
    }
}

TEST(WatchVodRetainResourcesCmdTest, TheContinuationRunsOnceWhenTheRewardPathCallsBack) {
    RetainWorld world;
    // The mode stays at its default, Adventure, so stamina is all that comes back and no raid
    // table has to be mapped.
    world.mode->stamina = 6;
    world.Retain();
    world.payments->Watch();
    EXPECT_EQ(world.continued, 0) << "not before the grant is done";
    world.grants->CallBack();
    EXPECT_EQ(world.continued, 1);
}

TEST(WatchVodRetainResourcesCmdTest, AFailedVideoGrantsNothingAndNeverContinues) {
    RetainWorld world;
    world.mode->stamina = 6;
    // VideoPayments then drops the purchase callback, and with it the command's way to the grant
    // and the continuation. Whoever passed the continuation hears nothing of the failure through
    // it.
    world.payments->watched = false;
    world.Retain();
    world.payments->Watch();
    EXPECT_EQ(world.payments->asked.size(), 1u);
    EXPECT_TRUE(world.grants->granted.empty());
    EXPECT_EQ(world.continued, 0);
}

}  // namespace GAME_FILE_LOCAL
