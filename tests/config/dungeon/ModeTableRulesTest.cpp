/*
 * Feeds small JSON texts through LoadTable and checks two lookup rules that several mode tables
 * have in common. Entry costs are asked of the daily challenge, tower and raid tables with
 * identical text, so a difference between them shows at once. Monster sheets go through a typed
 * suite that runs one body per table type, followed by a plain test for the point where the two
 * types differ.
 */
#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/MissingKeyError.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// The entry-cost rule the tower, raid and daily challenge share.
TEST(EntryCostTest, TheGreatestEntryNotAboveTheCountWinsElseEntriesAreFree) {
    struct Case {
        const char* entries;
        std::vector<std::pair<int, int>> countAndCost;
    };
    // In the second text counts 2 and 4 cost 10 and counts from 5 on cost 30, while count 1 lies
    // below the smallest entry and is free. The last text has entry 2 twice, where the later cost
    // 15 wins, and an entry 0 whose cost 99 is not charged at count 1.
    const Case cases[] = {
        {R"({"a": {"entry": 1, "cost": 0}, "b": {"entry": 3, "cost": 10}, "c": {"entry": 5, "cost": 20}})",
         {{2, 0}, {4, 10}, {9, 20}}},
        {R"({"a": {"entry": 2, "cost": 10}, "b": {"entry": 5, "cost": 30}})", {{1, 0}, {2, 10}, {4, 10}, {5, 30}, {8, 30}}},
        {R"({})", {{1, 0}, {7, 0}}},
        {R"({"a": {"entry": 2, "cost": 10}, "b": {"entry": 2, "cost": 15}, "c": {"entry": 0, "cost": 99}})",
         {{1, 0}, {2, 15}}},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"entries": )") + c.entries + "}";
        auto daily = LoadTable<DailyChallengeConfig>(text);
        auto tower = LoadTable<BloodyTowerConfig>(text);
        auto raid = LoadTable<RaidBossConfig>(text);
        for (const auto& [count, cost] : c.countAndCost) {
            EXPECT_EQ(daily->GetEntry(count).cost, cost) << c.entries << " count " << count;
            EXPECT_EQ(tower->GetEntry(count).cost, cost) << c.entries << " count " << count;
            EXPECT_EQ(raid->GetEntry(count).cost, cost) << c.entries << " count " << count;
        }
    }
}

// HARD and INSANE have no sheet here, which forces the fall-back. The sheet named other repeats
// the key 4_2_10 with HP 1, a value that would surface if it were read as a difficulty.
constexpr const char* kMonsterSheets = R"({
    "monsters_NORMAL": {"4_2_10": {"level": 10, "id": 2, "groupId": 4, "aiTag": "Melee_1", "HP": 100}},
    "monsters_HELL": {"4_2_10": {"level": 10, "id": 2, "groupId": 4, "aiTag": "Melee_2", "HP": 900},
                      "4_3_1": {"level": 1, "id": 3, "groupId": 4, "aiTag": "", "HP": 5}},
    "other": {"4_2_10": {"HP": 1}}})";

// The daily challenge and the level-design test read the same sheets with
// the same fall-back to lower difficulties.
template <class Table>
class MonsterSheetsTest : public testing::Test {};
using MonsterTables = testing::Types<DailyChallengeMonsterConfig, TestLevelDesignMonsterConfig>;
TYPED_TEST_SUITE(MonsterSheetsTest, MonsterTables);

TYPED_TEST(MonsterSheetsTest, AskedDifficultiesFallBackToTheNearestLowerSheet) {
    auto table = LoadTable<TypeParam>(kMonsterSheets);
    struct Case {
        ScenarioDifficulty asked;
        double hp;
    };
    for (const Case& c : {Case{ScenarioDifficulty::NORMAL, 100}, Case{ScenarioDifficulty::HARD, 100},
                          Case{ScenarioDifficulty::HELL, 900}, Case{ScenarioDifficulty::INSANE, 900}}) {
        const auto* row = table->FindMonsterStats(4, 2, 10, c.asked);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->HP, c.hp) << helpers::EnumToString(c.asked);
    }
    // Tags come out once, with the empty tag of 4_3_1 left out. The category is the part before
    // the underscore, so both tags give a single Melee.
    EXPECT_EQ(table->GetListBehaviour(), (std::vector<std::string>{"Melee_1", "Melee_2"}));
    EXPECT_EQ(table->GetCategoriesBahaviour(), (std::vector<std::string>{"Melee"}));

    test_support::LogCapture log;
    EXPECT_EQ(table->FindMonsterStats(4, 2, 11, ScenarioDifficulty::HARD), nullptr);
    EXPECT_TRUE(log.HasError("Not found stats Hero: 4_2_11"));

    // The fall-back goes downwards: a lone HELL sheet cannot serve HARD, although the load itself
    // succeeds.
    auto onlyHell = LoadTable<TypeParam>(R"({"monsters_HELL": {}})");
    EXPECT_THROW(onlyHell->GetDictMonsterStats(ScenarioDifficulty::HARD), MissingKeyError) << "no NORMAL to fall to";
    EXPECT_ANY_THROW(LoadTable<TypeParam>(R"({"monsters_EASY": {}})")) << "a key naming no difficulty";
    EXPECT_ANY_THROW(LoadTable<TypeParam>(R"({"monsters_HARD": {}, "xmonsters_HARD": {}})")) << "a difficulty twice";
    EXPECT_ANY_THROW(LoadTable<TypeParam>(R"({"monsters_HARD": {"1_1_1": {"HP": "lots"}}})")) << "a row that does not map";
}

TEST(MonsterSheetsTest, OnlyTheDailyChallengeReadsMonstersWithoutLevel) {
    constexpr const char* text = R"({"monsters_NORMAL": {"4_2": {"HP": 7}, "4_2_-1": {"HP": 8}}})";
    // For level -1 the daily challenge finds the row keyed 4_2 with HP 7, whereas the level-design
    // table keeps the level in the key and finds 4_2_-1 with HP 8.
    EXPECT_EQ(LoadTable<DailyChallengeMonsterConfig>(text)->FindMonsterStats(4, 2, -1, ScenarioDifficulty::NORMAL)->HP, 7);
    EXPECT_EQ(LoadTable<TestLevelDesignMonsterConfig>(text)->FindMonsterStats(4, 2, -1, ScenarioDifficulty::NORMAL)->HP, 8);
}

}  // namespace
}  // namespace config
