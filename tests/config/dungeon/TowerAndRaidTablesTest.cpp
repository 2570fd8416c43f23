/*
 * Checks how the tower and raid tables choose a row, using two JSON texts with unsorted, doubled
 * and misspelt rows. The tests load their table afresh and compare what the getters return.
 * Monster sheets are picked by the nearest lower floor or difficulty, while an absent row yields
 * null, an empty list or an exception depending on the getter. Logged errors are checked too, so a
 * LogCapture is opened ahead of the call that reports them. Broken sheet names and rows must make
 * the load itself throw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/MissingKeyError.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::ThrownBy;
using userdata::ItemType;

// Floor rows are keyed by dungeon id, 320, and carry the floor number, 20, as a field. Sheets 2 to
// 19 are absent, so the floors between rely on sheet 1.
constexpr const char* kTower = R"({
    "constants": {"0": {"ruleStarHpThreshold": 0.3, "freeEntriesPerDay": 2}},
    "floors": {"320": {"floor": 20, "id": 320, "stageId": 3020, "rewardType": "Crystal", "reward1Star": 20,
                       "reward2Star": 50, "reward3Star": 60, "difficulty": "NORMAL"},
               "321": {"floor": 21, "id": 321, "stageId": 3021, "rewardType": "Crystalz", "difficulty": "EASY"}},
    "monsterFloor1": {"75003_1_8": {"level": 8, "id": 1, "groupId": 75003, "aiTag": "MOB_75003_1", "HP": 100}},
    "monsterFloor20": {"75003_1_8": {"level": 8, "id": 1, "groupId": 75003, "aiTag": "MOB_75003_1", "HP": 2000},
                       "3100_1_8": {"level": 8, "id": 1, "groupId": 3100, "aiTag": "BOSS_3100_1", "HP": 9000}},
    "monsterFloor": {"x": {"HP": 1}},
    "stages": {"3020": {"id": 3020, "goals": ["KillAllEnemy.6"], "losingConditions": ["HeroDead"]}}})";

TEST(BloodyTowerConfigTest, FloorsUseTheSheetOfTheGreatestNumberNotAboveThem) {
    // Opened before the load, because the bare key monsterFloor is reported while loading and does
    // not end it.
    test_support::LogCapture log;
    auto table = LoadTable<BloodyTowerConfig>(kTower);
    EXPECT_TRUE(log.HasError("Sheet invalid: monsterFloor")) << "a key that is just the prefix";
    struct Case {
        int floor;
        double hp;
    };
    // Floor 19 takes sheet 1 and floor 30 takes sheet 20; floors 0 and -3 lie below the lowest
    // sheet and still get sheet 1.
    for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{19, 100}, Case{20, 2000}, Case{30, 2000}, Case{-3, 100}}) {
        EXPECT_EQ(table->FindHeroBasicStats(75003, 1, 8, c.floor)->HP, c.hp) << "floor " << c.floor;
    }
    // Floor 5 uses sheet 1 and the search ends there: the boss row in sheet 20 is not consulted,
    // and the result is null plus a logged error.
    EXPECT_EQ(table->FindHeroBasicStats(3100, 1, 8, 5), nullptr) << "the base sheet has no boss row";
    EXPECT_TRUE(log.HasError("Not found stats Hero: 3100_1_8"));
    // MOB_75003_1 is in both sheets but listed once, in order of first appearance. Categories are
    // the text before the first underscore.
    EXPECT_EQ(table->GetListBehaviour(), (std::vector<std::string>{"MOB_75003_1", "BOSS_3100_1"}));
    EXPECT_EQ(table->GetCategoriesBahaviour(), (std::vector<std::string>{"MOB", "BOSS"}));
    for (const char* broken : {R"({"monsterFloor0": {}})", R"({"monsterFloor5": {}, "monsterFloor5monsterFloor": {}})",
                               R"({"monsterFloor5": {"a": {"HP": "many"}}})"}) {
        EXPECT_ANY_THROW(LoadTable<BloodyTowerConfig>(broken)) << broken;
    }
}

TEST(BloodyTowerConfigTest, FloorsStagesAndStarRewards) {
    auto table = LoadTable<BloodyTowerConfig>(kTower);
    const auto& floor20 = table->GetBloodyTowerFloorInfo(20);
    EXPECT_EQ(floor20.stageIds, (std::vector<int32_t>{3020}));
    const auto second = floor20.GetReward2Star();
    EXPECT_EQ(second.type, ItemType::Crystal);
    EXPECT_EQ(second.value, 50);
    EXPECT_EQ(second.quantity, 1);
    EXPECT_EQ(floor20.GetReward().value, 20);
    EXPECT_EQ(floor20.GetReward3Star().value, 60);
    EXPECT_FALSE(floor20.MayMimicAppear());
    // Asking for the id of a mimic that cannot appear throws, so MayMimicAppear has to be checked
    // first. The raid room further down answers with an empty text instead.
    EXPECT_EQ(ThrownBy([&] { floor20.MimicId(); }).kind, "InvalidOperationError");

    test_support::LogCapture log;
    const auto& floor21 = table->GetBloodyTowerFloorInfo(21);
    // Bad text does not stop the caller: the type becomes Invalid and the difficulty NORMAL, and
    // both leave an error in the log.
    EXPECT_EQ(floor21.GetReward1Star().type, ItemType::Invalid);
    EXPECT_TRUE(log.HasError("parse item type error: Crystalz"));
    EXPECT_EQ(floor21.GetDifficulty(), ScenarioDifficulty::NORMAL);
    EXPECT_TRUE(log.HasError("EASY"));
    EXPECT_EQ(ThrownBy([&] { table->GetBloodyTowerFloorInfo(31); }).message, "Cannot find floor info of floor 31");
    EXPECT_TRUE(log.HasError("Cannot find floor info of floor 31")) << "logged before it is raised";

    const BloodyTowerFloorInfo* byId = nullptr;
    EXPECT_TRUE(table->FindFloorById(320, byId));
    EXPECT_FALSE(table->FindFloorById(20, byId)) << "floors are keyed by their dungeon id";
    const Stage* stage = nullptr;
    ASSERT_TRUE(table->FindStageById(3020, stage));
    EXPECT_EQ(stage->Goals()->at(0).cookies, (std::vector<std::string>{"6"}));
    EXPECT_EQ(table->GetConfigConstant().freeEntriesPerDay, 2);
    // An empty table loads; the missing constants row raises its error when it is asked for.
    EXPECT_THROW(LoadTable<BloodyTowerConfig>("{}")->GetConfigConstant(), MissingKeyError);
}

// Row order matters in this text. Place 1 has reward ids 7, 3 and 5 in sheet order, the seasonal
// rows are not sorted by lowestRank, and milestones b and c share the threshold 5000.
constexpr const char* kRaid = R"({
    "constants": {"0": {"highestDifficulty": "HELL", "currentLabId": 1, "dropRewardQuantityRange": [2, 3]}},
    "labs": {"1": {"id": 1, "name": "RAID_LAB_1_NAME", "order": 1}},
    "rooms": {"601": {"id": 601, "mapId": 1, "difficulty": "NORMAL", "stageIds": [6001]},
              "602": {"id": 602, "mapId": 1, "difficulty": "HARD", "stageIds": [6002]}},
    "globalKillRewards": {
        "a": {"rewardId": 1, "difficulty": "NORMAL", "killThreshold": 0, "rewardScale": 1.0},
        "b": {"rewardId": 2, "difficulty": "NORMAL", "killThreshold": 5000, "rewardScale": 1.5},
        "c": {"rewardId": 3, "difficulty": "NORMAL", "killThreshold": 5000, "rewardScale": 1.6},
        "d": {"rewardId": 4, "difficulty": "NORMAL", "killThreshold": 1000, "rewardScale": 1.25}},
    "monsters_NORMAL": {"2000001_1_30": {"level": 30, "id": 1, "groupId": 2000001, "aiTag": "BOSS_2000001_1", "hitCountToKillHero": 25}},
    "monsters_HELL": {"2000001_1_30": {"level": 30, "id": 1, "groupId": 2000001, "aiTag": "BOSS_2000001_1", "hitCountToKillHero": 16}},
    "rewards_NORMAL": {
        "a": {"rank": 1, "id": 7, "rewardType": "Soul", "configId": 0, "quantity": 500, "guarantee": 1},
        "b": {"rank": 2, "id": 1, "rewardType": "Souls"},
        "c": {"rank": 1, "id": 3, "rewardType": "RandomEquipment", "configId": 30, "quantity": 1},
        "d": {"rank": 1, "id": 5, "rewardType": "RandomPet", "configId": 1, "quantity": 1}},
    "seasonalRewardsValue_0": {
        "n10": {"difficulty": "NORMAL", "lowestRank": 10, "crystal": 10},
        "nLast": {"difficulty": "NORMAL", "lowestRank": -1, "crystal": 1},
        "n1": {"difficulty": "NORMAL", "lowestRank": 1, "crystal": 100, "soul": 5000, "equipmentCard": 2, "runeCard": 1},
        "n3": {"difficulty": "NORMAL", "lowestRank": 3, "crystal": 30}},
    "seasonalRewardsId_0": {
        "n1": {"difficulty": "NORMAL", "lowestRank": 1, "equipmentCard": 31, "runeCard": 2},
        "n3": {"difficulty": "NORMAL", "lowestRank": 3}, "n10": {"difficulty": "NORMAL", "lowestRank": 10},
        "nLast": {"difficulty": "NORMAL", "lowestRank": -1}}})";

TEST(RaidBossConfigTest, LeaderboardPlacesTakeTheRowOfTheirBand) {
    auto table = LoadTable<RaidBossConfig>(kRaid);
    struct Case {
        int place;
        int crystals;  // -1: no items
    };
    // lowestRank is the last place a row covers, so the bands end at 1, 3 and 10, with -1 marking
    // the open one. Place 4 is past 3 and within 10 and gets 10 crystals; place 11 gets 1. Place 0
    // falls into the first band, while -1 gives an empty list.
    for (const Case& c : {Case{1, 100}, Case{2, 30}, Case{3, 30}, Case{4, 10}, Case{11, 1}, Case{100000, 1}, Case{0, 100},
                          Case{-1, -1}}) {
        // The seasonal sheets are numbered 0, yet index 4 finds them too. Crystals come last in
        // the list, which is why back() reads them.
        const auto items = table->GetSeasonalRewardItemInfos(ScenarioDifficulty::NORMAL, 4, c.place);
        EXPECT_EQ(items.empty() ? -1 : items.back().value, c.crystals) << "place " << c.place;
    }
    const auto first = table->GetSeasonalRewardItemInfos(ScenarioDifficulty::NORMAL, 0, 1);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].type, ItemType::RandomEquipment);
    // The 31 comes from the id sheet; the value sheet has 2 in the same column.
    EXPECT_EQ(first[0].value, 31);
    EXPECT_EQ(first[1].type, ItemType::RandomRune);
    EXPECT_EQ(first[2].type, ItemType::Soul);
    EXPECT_EQ(first[3].type, ItemType::Crystal);

    const auto* last = table->GetSeasonalRankRewardValue(ScenarioDifficulty::NORMAL, 0, 11);
    // The marker -1 reads back as the largest int32, so an ordinary comparison puts place 11
    // inside the open band.
    EXPECT_EQ(last->lowestRank, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(last->IsLastRank());
    EXPECT_TRUE(table->GetLeagueRewards(ScenarioDifficulty::HELL, 0).empty());
    EXPECT_TRUE(table->GetSeasonalRewardItemInfos(ScenarioDifficulty::HELL, 0, 1).empty());
    EXPECT_TRUE(table->GetSeasonalRewardIds(ScenarioDifficulty::HARD, 2).empty());
    // A difficulty without rows gives an empty result, but a table without seasonal sheets throws.
    EXPECT_THROW(LoadTable<RaidBossConfig>("{}")->GetLeagueRewards(ScenarioDifficulty::NORMAL, 1), MissingKeyError);
}

TEST(RaidBossConfigTest, SheetsOfADifficultyFallBackToTheNearestLowerOne) {
    auto table = LoadTable<RaidBossConfig>(kRaid);
    struct Case {
        ScenarioDifficulty difficulty;
        int hits;
    };
    for (const Case& c : {Case{ScenarioDifficulty::NORMAL, 25}, Case{ScenarioDifficulty::HARD, 25},
                          Case{ScenarioDifficulty::HELL, 16}, Case{ScenarioDifficulty::INSANE, 16}}) {
        EXPECT_EQ(table->FindMonsterStats(2000001, 1, 30, c.difficulty)->hitCountToKillHero, c.hits);
    }
    test_support::LogCapture log;
    EXPECT_EQ(table->FindMonsterStats(2000001, 1, 31, ScenarioDifficulty::HARD), nullptr);
    EXPECT_TRUE(log.HasError("Not found stats Hero: 2000001_1_31"));

    std::vector<int32_t> ids;
    // The limit is applied before the sort: the first two rows of place 1 are 7 and 3 in the
    // sheet, and sorting gives 3, 7. Sorting first would have given 3, 5. HARD has no reward sheet
    // and uses the NORMAL one.
    for (const auto* row : table->FindBattleRewards(ScenarioDifficulty::HARD, 1, 2)) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 7})) << "the first two rows of place 1, by id";
    ids.clear();
    for (const auto* row : table->FindBattleRewards(ScenarioDifficulty::NORMAL, 1, -1)) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 5, 7}));
    // A limit of 0 does not empty the list, otherwise back() would have no row to return. Id 7,
    // the Soul row, sorts last.
    const auto* soul = table->FindBattleRewards(ScenarioDifficulty::NORMAL, 1, 0).back();
    EXPECT_TRUE(soul->IsGuarantee());
    EXPECT_EQ(soul->ParseToItemInfo().quantity, 500);
    const auto* misspelt = table->FindBattleRewards(ScenarioDifficulty::NORMAL, 2, 0).at(0);
    EXPECT_THROW(misspelt->GetItemType(), core::FormatError) << "the strict parse has no fall-back";
    EXPECT_EQ(misspelt->ParseToItemInfo().type, ItemType::Invalid) << "the reward descriptor's parse has one";
}

TEST(RaidBossConfigTest, MilestonesLabsAndRooms) {
    auto table = LoadTable<RaidBossConfig>(kRaid);
    EXPECT_EQ(table->GetGlobalRewards(ScenarioDifficulty::NORMAL).size(), 4u);
    EXPECT_EQ(table->GetMaxGlobalReward(ScenarioDifficulty::NORMAL)->rewardId, 2) << "the first of equal thresholds";
    // Milestones do not fall back to a lower difficulty as the monster sheets do, so HARD has
    // none.
    EXPECT_EQ(table->GetMaxGlobalReward(ScenarioDifficulty::HARD), nullptr);
    std::vector<int32_t> reached;
    // A count of 1500 reaches the thresholds 0 and 1000 but not 5000. With -1 not even the
    // threshold 0 is met.
    for (const auto* row : table->GetGlobalRewardsByKill(ScenarioDifficulty::NORMAL, 1500)) reached.push_back(row->rewardId);
    EXPECT_EQ(reached, (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(table->GetGlobalRewardsByKill(ScenarioDifficulty::NORMAL, -1).empty());
    EXPECT_EQ(table->GetGlobalReward(ScenarioDifficulty::NORMAL, 4)->RewardScale(), 1.25);

    EXPECT_EQ(table->GetLabByOrder(1)->name, "RAID_LAB_1_NAME");
    EXPECT_EQ(table->GetLabById(2), nullptr);
    // Rooms are matched by mapId and exact difficulty: HARD gives 602, and HELL below gives null
    // with no fall-back to it.
    const auto* hard = table->GetRoomByLabAndDifficulty(1, ScenarioDifficulty::HARD);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->id, 602);
    EXPECT_EQ(hard->MimicId(), "");
    EXPECT_FALSE(hard->MayMimicAppear());
    EXPECT_EQ(table->GetRoomByLabAndDifficulty(1, ScenarioDifficulty::HELL), nullptr);
    EXPECT_EQ(table->GetConfigConstants().GetHighestDifficulty(), ScenarioDifficulty::HELL);
    EXPECT_EQ(table->GetConfigConstants().cooldownRefreshGlobalProgress, 60.0f) << "a default";
}

TEST(RaidBossConfigTest, BadSheetKeysEndTheLoad) {
    // In turn: an unknown difficulty, a number in place of a difficulty, a sheet number that is
    // not numeric, a key with extra text in front that names sheet 1 again, and a row with text
    // where a number belongs.
    for (const char* broken :
         {R"({"monsters_EASY": {}})", R"({"rewards_HARD": {}, "rewards_1": {}})", R"({"seasonalRewardsId_x": {}})",
          R"({"seasonalRewardsValue_1": {}, "xseasonalRewardsValue_1": {}})", R"({"rewards_HARD": {"a": {"rank": "first"}}})"}) {
        EXPECT_ANY_THROW(LoadTable<RaidBossConfig>(broken)) << broken;
    }
}

}  // namespace
}  // namespace config
