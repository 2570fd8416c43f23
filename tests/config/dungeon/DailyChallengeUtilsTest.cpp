/*
 * Checks the rules for entering a daily challenge and the table lookups behind it. An entry is
 * first tested against the daily maximum, then priced from the free entries and the cost rows, and
 * then counted in the record, which moves the next check on by one. The maximum itself is read
 * from the remote configuration with a fallback. The remaining tests look up difficulty, power,
 * pool counts and reward pools in small tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/records/WorldMapRecords.h"
#include "support/config/ShippedRemoteValues.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// A day's entries under a maximum, the free entries and the cost rows: the
// entry number n = entries so far + 1.
std::shared_ptr<DailyChallengeConfig> EntryTable(int32_t freeEntries, const std::string& entryRows) {
    // The rows are spliced in as text, so they are passed as keyed JSON members without the braces
    // around them.
    return LoadTable<DailyChallengeConfig>(R"({"constants": {"0": {"freeEntriesPerDay": )" +
                                           std::to_string(freeEntries) + R"(}}, "entries": {)" + entryRows + "}}");
}

TEST(DailyChallengeUtilsTest, EntriesAreRefusedAtTheMaximumFreeWhileFreeOnesAreLeftElsePricedByTheirRow) {
    struct Case {
        const char* name;
        int32_t maxEntry;
        int32_t freeEntries;
        const char* rows;
        // Per entry of the day, from the first: -1 refused, 0 free, else the
        // crystal price.
        std::vector<int32_t> entries;
    };
    // The cases keep c_str() pointers into this string, so it has to outlive them and stay
    // unchanged.
    const std::string twoRows = R"("1": {"entry": 2, "cost": 20}, "2": {"entry": 3, "cost": 50})";
    // An entry without its own row takes the nearest lower one. With rows for 1 and 3, entry 2
    // costs 10 and entry 4 costs 30; with rows for 2 and 3, entries 4 and 5 stay at 50. In the
    // first case entry 1 is free, entry 2 costs 20, and then two entries reach the maximum of 2.
    const std::vector<Case> cases{
        {"max 2, one free: free, the row of entry 2, refused", 2, 1, twoRows.c_str(), {0, 20, -1, -1}},
        {"no maximum: the table alone prices", 0, 1, twoRows.c_str(), {0, 20, 50, 50, 50}},
        {"a negative maximum is none", -1, 1, twoRows.c_str(), {0, 20, 50}},
        {"no free entry: entry 1 has no row of its own and costs 0", 3, 0, twoRows.c_str(), {0, 20, 50, -1}},
        {"rows of entries 1 and 3", 0, 0, R"("1": {"entry": 1, "cost": 10}, "2": {"entry": 3, "cost": 30})",
         {10, 10, 30, 30}},
        {"the maximum refuses free entries too", 1, 3, twoRows.c_str(), {0, -1}},
    };
    for (const Case& c : cases) {
        const auto table = EntryTable(c.freeEntries, c.rows);
        // A new record per case starts the day's count from nothing.
        userdata::DailyChalllengeData record;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.name << ", entry " << i + 1);
            const bool refused = DailyChallengeUtils::IsMaxEntryToday(record, c.maxEntry);
            EXPECT_EQ(refused, c.entries[i] == -1);
            // A refused entry is not recorded, so the count stays at the maximum and later entries
            // in the list are refused as well.
            if (refused) continue;
            // No accepted entry expects -1, so a call that leaves the output unset fails the cost
            // check.
            int32_t cost = -1;
            const bool free = DailyChallengeUtils::GetCurrentEntryCost(record, *table, cost);
            // The result says whether a free entry was used, not whether the price is 0: with no
            // free entries, entry 1 costs 0 and still returns false.
            EXPECT_EQ(free, static_cast<int32_t>(i) < c.freeEntries);
            EXPECT_EQ(cost, c.entries[i]);
            // This advances the count. Without it, every pass would test and price entry 1 again.
            record.OnEnterChallenge(100);
        }
    }
}

TEST(DailyChallengeUtilsTest, TheDailyMaximumIsTheRemoteValueTwoByDefault) {
    struct Case {
        const char* name;
        std::optional<platform::cloud::RemoteConfig::DefaultValue> remote;
        bool noConfiguration;
        int32_t expected;
    };
    // 1 << 40 is clamped to the largest int32_t; plain truncation would keep the low 32 bits and
    // give 0. A configured 0 is passed on as it is, and IsMaxEntryToday takes 0 as no maximum. The
    // default of 2 applies to a missing configuration or an untouched value, not to a text that is
    // no number.
    const std::vector<Case> cases{
        {"the game's default", std::nullopt, false, 2},
        {"no remote configuration", std::nullopt, true, 2},
        {"set to 5", int64_t{5}, false, 5},
        {"set to 0", int64_t{0}, false, 0},
        {"beyond 32 bits", int64_t{1} << 40, false, 2147483647},
        {"not a number reads 0", std::string("many"), false, 0},
    };
    for (const Case& c : cases) {
        platform::cloud::RemoteConfig remote;
        auto defaults = test_support::ShippedRemoteValues();
        // The override replaces one value among the shipped defaults, before the whole set is
        // handed to the configuration.
        if (c.remote) defaults.Set(DailyChallengeUtils::MAX_ENTRY_KEY, *c.remote);
        remote.SetDefaults(defaults);
        EXPECT_EQ(DailyChallengeUtils::GetMaxEntryPerDay(c.noConfiguration ? nullptr : &remote), c.expected) << c.name;
    }
}

TEST(DailyChallengeUtilsTest, DifficultyPowerAndPoolsComeFromTheTable) {
    const auto table = LoadTable<DailyChallengeConfig>(R"({
        "constants": {"0": {"highestDifficulty": "HELL"}},
        "dungeons": {"701": {"id": 701, "difficulty": "NORMAL", "powerSuggestion": 800},
                     "702": {"id": 702, "difficulty": "HARD", "powerSuggestion": 2500}},
        "pools": {"a": {"groupId": 75003, "id": 1, "initCount": 4}}})");
    EXPECT_EQ(DailyChallengeUtils::GetHighestDifficulty(*table), ScenarioDifficulty::HELL);
    EXPECT_EQ(DailyChallengeUtils::GetPowerRecommend(ScenarioDifficulty::HARD, *table), 2500);
    EXPECT_EQ(DailyChallengeUtils::GetPowerRecommend(ScenarioDifficulty::INSANE, *table), 0) << "no dungeon row";
    EXPECT_EQ(DailyChallengeUtils::GetInitCount(75003, 1, *table), 4);
    // The group has a pool row, but for id 1 alone. Both numbers form the key, and a miss counts
    // as 1, not 0.
    EXPECT_EQ(DailyChallengeUtils::GetInitCount(75003, 9, *table), 1);
}

TEST(DailyChallengeUtilsTest, ARoundPaysFromThePoolOfItsOrderAtTheRunsDifficultyOnly) {
    const auto rewards = LoadTable<DailyChallengeRewardConfig>(R"({"rewards": {
        "1": {"id": 1, "difficulty": "HARD", "roundOrder": 3, "type": "Crystal", "rate": 100, "value": 5, "quantity": 1},
        "2": {"id": 2, "difficulty": "NORMAL", "roundOrder": 1, "type": "Soul", "rate": 100, "value": 9, "quantity": 1}}})");
    const DailyChallengeRewardConfig::Pool* pool = DailyChallengeUtils::GetRewardPool(ScenarioDifficulty::HARD, 3, *rewards);
    // Stops the test here on a miss, because the next lines dereference the pool.
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->rewardRates.size(), 1u);
    EXPECT_EQ(pool->rewardRates[0].id, 1);
    // Order 3 has a pool under HARD and HARD has a pool for order 3, so this call and the next
    // each miss by one half of the key. Unlike entry prices, a missing round order does not fall
    // back to a lower one.
    EXPECT_EQ(DailyChallengeUtils::GetRewardPool(ScenarioDifficulty::NORMAL, 3, *rewards), nullptr);
    EXPECT_EQ(DailyChallengeUtils::GetRewardPool(ScenarioDifficulty::HARD, 2, *rewards), nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
