/*
 * Loads small JSON tables for the daily rounds, their reward pools and the scenario star chests,
 * and checks the views built from the rows: filtered, grouped and sorted lists, and lookups by id.
 * The texts contain misspelt names and incomplete rows, so the tests also fix what a bad value
 * falls back to and whether it is logged. Reward rates are stricter: a pool with a wrong total
 * makes the load itself throw.
 */
#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::ItemType;

// Round ids and order values disagree, one round is disabled and another has no samples. HARDER
// and RAGE are names that do not parse, and dungeon 701 has no mimic field; the expectations below
// depend on these details.
constexpr const char* kDaily = R"({
    "constants": {"0": {"highestDifficulty": "HARDER", "defaultStageId": 7099, "maxBuffOptions": 3}},
    "dungeons": {"701": {"id": 701, "difficulty": "NORMAL"}, "702": {"id": 702, "difficulty": "HARD"}},
    "rounds": {
        "1": {"id": 1, "enabled": true, "order": 3, "samples": [1]},
        "2": {"id": 2, "enabled": false, "order": 1, "samples": [2]},
        "3": {"id": 3, "enabled": true, "order": 2, "samples": []},
        "4": {"id": 4, "enabled": true, "order": 1, "samples": [4], "buffIds": [1, 2]}},
    "buffs": {"1": {"id": 1, "type": "BERSERK", "power": [0.3, 0.2]}, "2": {"id": 2, "type": "RAGE"}},
    "pools": {"a": {"groupId": 75003, "id": 1, "initCount": 4}}})";

TEST(DailyChallengeConfigTest, RoundsMapsBuffsAndPools) {
    auto table = LoadTable<DailyChallengeConfig>(kDaily);
    const auto rounds = table->GetRounds();
    // Row 2 falls out as disabled and row 3 for its empty samples. The remaining rows sort by
    // order, not by id: id 4 has order 1 and comes before id 1 with order 3.
    ASSERT_EQ(rounds.size(), 2u) << "disabled rounds and rounds without samples are left out";
    EXPECT_EQ(rounds[0]->id, 4);
    EXPECT_EQ(rounds[1]->id, 1);
    // Row 4 has buffIds and counts as a level-up round; row 1 has none and does not.
    EXPECT_TRUE(rounds[0]->IsLevelUpRound());
    EXPECT_FALSE(rounds[1]->IsLevelUpRound());

    EXPECT_EQ(table->GetDungeonByDifficulty(ScenarioDifficulty::HARD)->id, 702);
    EXPECT_EQ(table->GetDungeonByDifficulty(ScenarioDifficulty::HELL), nullptr);
    EXPECT_EQ(table->GetInitCount(75003, 1), 4);
    EXPECT_EQ(table->GetInitCount(75003, 2), 1) << "a monster without a pool row";

    // The capture starts after the table was loaded, so the HARDER error it sees comes from asking
    // for the difficulty, not from loading.
    test_support::LogCapture log;
    EXPECT_EQ(table->GetConfigConstants().GetHighestDifficulty(), ScenarioDifficulty::NORMAL);
    EXPECT_TRUE(log.HasError("HARDER"));
    const DailyChallengeConfig::Buff* buff = nullptr;
    ASSERT_TRUE(table->FindBuffById(1, buff));
    EXPECT_EQ(buff->GetBuffType(), BuffType::BERSERK);
    ASSERT_TRUE(table->FindBuffById(2, buff));
    EXPECT_EQ(buff->GetBuffType(), BuffType::ATTACK) << "a type that does not parse";
    // The pointer still holds buff 2 from the lookup before, which is how the next line can see
    // that a miss does not reset it. Callers have to test the returned bool, not the pointer.
    EXPECT_FALSE(table->FindBuffById(3, buff));
    EXPECT_EQ(buff->id, 2) << "a failed lookup leaves the output alone";
    EXPECT_FALSE(table->GetDungeonByDifficulty(ScenarioDifficulty::NORMAL)->MayMimicAppear());
    EXPECT_EQ(table->GetDungeonByDifficulty(ScenarioDifficulty::NORMAL)->MimicId(), "");
    EXPECT_THROW(LoadTable<DailyChallengeConfig>("{}")->GetConfigConstants(), MissingKeyError);
}

// Wraps bare row members in the outer objects; the caller passes them with their keys but without
// enclosing braces.
std::string RewardTable(const std::string& rows) { return R"({"rewards": {)" + rows + "}}"; }

// Rates are added up per pair of difficulty and round order, and the failure names the pool as the
// two joined by an underscore. The third case totals 160 over the whole table, yet it fails for
// NORMAL_2 alone, whose sum is 60, while NORMAL_1 has its 100. The comparison allows no tolerance:
// 99.9 fails, and so does a sum that misses 100 merely by rounding.
TEST(DailyChallengeRewardConfigTest, EveryPoolMustTotalExactlyOneHundred) {
    struct Case {
        const char* rows;
        const char* failure;  // null: the pools load
    };
    // The last case adds up to 99.99999999999999 in double precision.
    const Case cases[] = {
        {R"("1": {"id": 1, "difficulty": "NORMAL", "roundOrder": 1, "rate": 50},
            "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 1, "rate": 30},
            "3": {"id": 3, "difficulty": "NORMAL", "roundOrder": 1, "rate": 20})",
         nullptr},
        {R"("1": {"id": 1, "difficulty": "HARD", "roundOrder": 3, "rate": 50},
            "2": {"id": 2, "difficulty": "HARD", "roundOrder": 3, "rate": 49.9})",
         "DailyChallengeRewardConfig: total rate of rewards at round 'HARD_3' is not 100"},
        {R"("1": {"id": 1, "difficulty": "NORMAL", "roundOrder": 1, "rate": 100},
            "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 2, "rate": 60})",
         "DailyChallengeRewardConfig: total rate of rewards at round 'NORMAL_2' is not 100"},
        {R"("1": {"id": 1, "difficulty": "NORMAL", "roundOrder": 1, "rate": 0.1},
            "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 1, "rate": 64.1},
            "3": {"id": 3, "difficulty": "NORMAL", "roundOrder": 1, "rate": 35.8})",
         "DailyChallengeRewardConfig: total rate of rewards at round 'NORMAL_1' is not 100"},
    };
    for (const Case& c : cases) {
        const auto thrown = test_support::ThrownBy([&] { LoadTable<DailyChallengeRewardConfig>(RewardTable(c.rows)); });
        // A load that succeeds leaves an empty message. The null pointer is turned into an empty
        // text first, since a string must not be compared with a null char pointer.
        EXPECT_EQ(thrown.message, c.failure ? c.failure : "") << c.rows;
    }
}

TEST(DailyChallengeRewardConfigTest, PoolsAndTheirRewards) {
    auto table = LoadTable<DailyChallengeRewardConfig>(RewardTable(R"(
        "1": {"id": 1, "difficulty": "HARD", "roundOrder": 5, "type": "Crystal", "rate": 40, "value": 0, "quantity": 30},
        "2": {"id": 2, "difficulty": "HARD", "roundOrder": 5, "type": "RandomRune", "rate": 60, "value": 1, "quantity": 1},
        "3": {"id": 3, "difficulty": "HARD", "roundOrder": 2, "type": "Soul", "rate": 100, "value": 0, "quantity": 900},
        "4": {"id": 4, "difficulty": "NORMAL", "roundOrder": 1, "type": "Gold", "rate": 100, "value": 2, "quantity": 1})"));
    // The rows name order 5 before order 2, but pools come back in ascending round order. Rows 1
    // and 2 share one pool, so three HARD rows make two pools.
    const auto hard = table->GetPools(ScenarioDifficulty::HARD);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0]->roundOrder, 2);
    const DailyChallengeRewardConfig::Pool* pool = nullptr;
    ASSERT_TRUE(table->FindRewardPoolByRoundOrder(ScenarioDifficulty::HARD, 5, pool));
    EXPECT_EQ(pool->RewardRates().size(), 2u);
    // Round order 5 exists for HARD but not for NORMAL, so the difficulty is part of the key.
    EXPECT_FALSE(table->FindRewardPoolByRoundOrder(ScenarioDifficulty::NORMAL, 5, pool));

    // Id 3 goes for its zero rate and id 9 because no row has it. The rest sorts by item type: row
    // 4 is Invalid because Gold does not parse, then Crystal (1), then RandomRune (2). The list
    // adds up to 160, so the rule of exactly one hundred is not applied to rates passed in here.
    std::vector<DailyChallengeRewardConfig::RewardRate> rates{{2, 60}, {1, 40}, {3, 0}, {9, 50}, {4, 10}};
    std::vector<int32_t> ids;
    for (const auto* reward : table->GetRewards(rates)) ids.push_back(reward->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 1, 2})) << "by item kind (the unknown kind first), zero rates and unknown ids left out";
    const DailyChallengeRewardConfig::Reward* reward = nullptr;
    ASSERT_TRUE(table->FindRewardById(4, reward));
    EXPECT_EQ(reward->ItemType(), ItemType::Invalid);
    ASSERT_TRUE(table->FindRewardById(1, reward));
    EXPECT_EQ(reward->rewardItem->quantity, 30);
}

// The star requirements stand out of order, Crystals is no item type and Hard is no difficulty
// name, because names must match in letter case.
constexpr const char* kChests = R"({"chests": {
    "a": {"id": 113, "mapId": 1, "requireStar": 30, "difficulty": "HARD", "rewardType": "RandomEquipment", "value": 31, "quantity": 1},
    "b": {"id": 111, "mapId": 1, "requireStar": 10, "difficulty": "HARD", "rewardType": "Soul", "value": 0, "quantity": 15000},
    "c": {"id": 112, "mapId": 1, "requireStar": 20, "difficulty": "HARD", "rewardType": "Crystals", "value": 100, "quantity": 1},
    "d": {"id": 101, "mapId": 1, "requireStar": 10, "difficulty": "Hard"}}})";

TEST(ScenarioStarChestConfigTest, ChestsComeByMapAndDifficultyInStarOrder) {
    auto table = LoadTable<ScenarioStarChestConfig>(kChests);
    std::vector<int32_t> stars;
    for (const auto* chest : table->GetChestRewardInfos(1, ScenarioDifficulty::HARD)) stars.push_back(chest->requireStar);
    // The rows give 30, 10, 20 and the list is sorted by requireStar. Row d also asks for 10 stars
    // on map 1, but its misspelt difficulty keeps it out of this list.
    EXPECT_EQ(stars, (std::vector<int32_t>{10, 20, 30}));
    const auto normal = table->GetChestRewardInfos(1, ScenarioDifficulty::NORMAL);
    ASSERT_EQ(normal.size(), 1u) << "a misspelt difficulty is filed under NORMAL";
    EXPECT_EQ(normal[0]->id, 101);
    EXPECT_TRUE(table->GetChestRewardInfos(2, ScenarioDifficulty::HARD).empty());
    EXPECT_TRUE(table->GetChestRewardInfos(2, ScenarioDifficulty::HARD).empty()) << "the empty answer is not stored";

    // In star order, index 0 is chest 111 with Soul and index 1 is chest 112 with Crystals.
    const auto hard = table->GetChestRewardInfos(1, ScenarioDifficulty::HARD);
    const auto soul = hard[0]->GetItemInfo();
    EXPECT_EQ(soul.type, ItemType::Soul);
    EXPECT_EQ(soul.quantity, 15000);
    // The reward type is parsed when GetItemInfo is called, so a capture opened after loading
    // still sees the error. The chest itself stays in the list; only its item becomes Invalid.
    test_support::LogCapture log;
    EXPECT_EQ(hard[1]->GetItemInfo().type, ItemType::Invalid);
    EXPECT_TRUE(log.HasError("parse item type error: Crystals"));
}

}  // namespace
}  // namespace config
