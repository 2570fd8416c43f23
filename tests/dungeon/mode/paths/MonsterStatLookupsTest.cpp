/*
 * Checks how each dungeon mode finds a monster's stats and what it does to the row before handing
 * it out. JSON sheets held in string constants are loaded into a config registry; a lookup is then
 * built from group, id and level plus the key its mode needs, and asked for its stats. The
 * adventure scales copies of mob rows, the daily challenge scales copies for both monster types by
 * round, the tower returns the table row itself, and the raid passes its row to a separate stats
 * object. A level without a row gives null and a logged error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/FighterFixture.h"
#include "config/monsters/MonsterConfig.h"
#include "dungeon/mode/paths/MonsterStatLookups.h"
#include "support/core/LogCapture.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using config::ScenarioDifficulty;

// Level rows are keyed group_id_level, so 1002_1_5 is group 1002, id 1, level 5. That key appears
// in both difficulty sheets with different numbers, which shows which sheet was read. The boss has
// the same HP, Def and Atk as the NORMAL mob, so a different result after scaling can only come
// from its type.
constexpr const char* kMonsters = R"({
    "basic": {"1002_1": {"id": 1, "groupId": 1002, "name": "MONSTER_1002_1_NAME", "CritChance": 0.05}},
    "level_1_3_NORMAL": {
        "1002_1_5": {"level": 5, "id": 1, "groupId": 1002, "type": "mob", "aiTag": "MOB_1002_1",
                     "HP": 1000, "Def": 20, "Atk": 100, "MagicResist": 7, "MoveSpeed": 2.5, "expToNextLevel": 40},
        "4005_1_5": {"level": 5, "id": 1, "groupId": 4005, "type": "boss", "aiTag": "BOSS_4005_1",
                     "HP": 1000, "Def": 20, "Atk": 100}},
    "level_1_3_HARD": {
        "1002_1_5": {"level": 5, "id": 1, "groupId": 1002, "type": "mob", "aiTag": "MOB_1002_1",
                     "HP": 4000, "Def": 40, "Atk": 300}}})";

// The same monster stands in two floor sheets and differs only in HP. Floor 12 reads
// monsterFloor11 (1300) and floor 4 reads monsterFloor1 (100), so a sheet serves more floors than
// the one in its name.
constexpr const char* kTower = R"({
    "constants": {"0": {"ruleStarHpThreshold": 0.3}},
    "monsterFloor1": {"1002_1_19": {"level": 19, "id": 1, "groupId": 1002, "type": "mob", "HP": 100}},
    "monsterFloor11": {"1002_1_19": {"level": 19, "id": 1, "groupId": 1002, "type": "mob", "HP": 1300}}})";

// Holds a mob and a boss because, unlike in the adventure, the round scales both.
constexpr const char* kChallengeMonsters = R"({
    "monsters_NORMAL": {
        "1002_1_10": {"level": 10, "id": 1, "groupId": 1002, "type": "mob", "HP": 1000, "Def": 20, "Atk": 100,
                      "MagicResist": 9},
        "4005_1_10": {"level": 10, "id": 1, "groupId": 4005, "type": "boss", "HP": 5000, "Def": 50, "Atk": 200}}})";

// The three scales differ, so a scale applied to the wrong stat is noticed; defScale 1 must leave
// Def untouched.
constexpr const char* kChallenge = R"({
    "rounds": {"3": {"id": 3, "enabled": true, "order": 3, "samples": [1], "atkScale": 2, "defScale": 1, "hpScale": 3}}})";

// The two difficulties differ only in the hit count, 25 against 16, which makes that number the
// mark of the sheet used.
constexpr const char* kRaid = R"({
    "monsters_NORMAL": {"2000001_1_30": {"level": 30, "id": 1, "groupId": 2000001, "type": "boss",
                                         "aiTag": "BOSS_2000001_1", "hitCountToKillHero": 25}},
    "monsters_HELL": {"2000001_1_30": {"level": 30, "id": 1, "groupId": 2000001, "type": "boss",
                                       "aiTag": "BOSS_2000001_1", "hitCountToKillHero": 16}}})";

// Stands in for the raid's power-sized stats: health is the row's hit count,
// so the test sees which row it was handed.
class RecordingRaidStats final : public RaidMonsterStatsLogic {
public:
    // Returns a new object with three fields filled in; the others keep their defaults, so tests
    // should not read them from a raid result.
    std::shared_ptr<const config::HeroLevelStats> GenerateLevelStats(
        const config::RaidBossConfig::RaidMonsterLevelStats& row) override {
        // Counting lets a test prove that the lookup reached this object once, or not at all when
        // the row was absent.
        ++calls;
        auto stats = std::make_shared<config::HeroLevelStats>();
        stats->groupId = row.groupId;
        stats->level = row.level;
        stats->HP = row.hitCountToKillHero;
        return stats;
    }
    int calls = 0;
};

class MonsterStatLookupsTest : public ::testing::Test {
protected:
    // Built anew for each test, since the framework makes one fixture object per test. The lookups
    // share this registry, which is why handing out scaled rows must not change it.
    std::shared_ptr<config::ConfigManager> configs = fighter_test::RegistryOf({
        {&config::MonsterConfig::Type(), kMonsters},
        {&config::BloodyTowerConfig::Type(), kTower},
        {&config::DailyChallengeMonsterConfig::Type(), kChallengeMonsters},
        {&config::DailyChallengeConfig::Type(), kChallenge},
        {&config::RaidBossConfig::Type(), kRaid},
    });
    std::shared_ptr<RecordingRaidStats> raidStats = std::make_shared<RecordingRaidStats>();
};

TEST_F(MonsterStatLookupsTest, TheAdventureScalesCopiesOfItsMobRowsOnly) {
    AdventureModeFindMonsterLevelStats mob(1002, 1, 5, ScenarioDifficulty::NORMAL, configs);
    AdventureModeFindMonsterLevelStats boss(4005, 1, 5, ScenarioDifficulty::NORMAL, configs);
    // The scale is set after construction and takes effect on the next HeroLevelStats call.
    mob.SetStatScale(1.5);
    boss.SetStatScale(1.5);

    auto scaled = mob.HeroLevelStats();
    ASSERT_NE(scaled, nullptr);
    // Attack, defence and health are multiplied by 1.5: 100 becomes 150, 20 becomes 30 and 1000
    // becomes 1500.
    EXPECT_DOUBLE_EQ(scaled->Atk, 150);
    EXPECT_DOUBLE_EQ(scaled->Def, 30);
    EXPECT_DOUBLE_EQ(scaled->HP, 1500);
    EXPECT_DOUBLE_EQ(scaled->MagicResist, 7) << "every other field is copied as it is";
    EXPECT_DOUBLE_EQ(scaled->MoveSpeed, 2.5);
    EXPECT_EQ(scaled->aiTag, "MOB_1002_1");
    EXPECT_EQ(scaled->expToNextLevel, 40);
    EXPECT_EQ(scaled->level, 5);

    // The boss was given the same scale of 1.5, yet its numbers stay as in the table.
    auto unscaled = boss.HeroLevelStats();
    EXPECT_DOUBLE_EQ(unscaled->Atk, 100);
    EXPECT_DOUBLE_EQ(unscaled->Def, 20);
    EXPECT_DOUBLE_EQ(unscaled->HP, 1000);

    // Read after the scaled lookup, so a scale written into the shared row would show up here as
    // 150.
    const auto* table = configs->GetConfig<config::MonsterConfig>()->FindHeroBasicStats(1002, 1, 5, 0);
    EXPECT_DOUBLE_EQ(table->Atk, 100) << "the table keeps its values";
    EXPECT_DOUBLE_EQ(table->HP, 1000);
    auto again = mob.HeroLevelStats();
    // Comparing addresses is meaningful because scaled is still held; its memory cannot have been
    // reused for the second copy.
    EXPECT_NE(again, scaled) << "every call makes its own copy";
    // Scaling an already scaled row would give 225.
    EXPECT_DOUBLE_EQ(again->Atk, 150) << "a copy is never scaled twice";
}

TEST_F(MonsterStatLookupsTest, TheAdventureReadsTheSheetOfItsDifficultyUnscaledByDefault) {
    AdventureModeFindMonsterLevelStats hard(1002, 1, 5, ScenarioDifficulty::HARD, configs);
    // No scale is set here, so the 300 of the HARD sheet comes through unchanged, while the NORMAL
    // sheet would give 100.
    EXPECT_DOUBLE_EQ(hard.HeroLevelStats()->Atk, 300);
}

TEST_F(MonsterStatLookupsTest, TheChallengeRoundScalesEveryMonsterType) {
    struct Case {
        int32_t groupId;
        int32_t roundId;
        double atk, def, hp;
    };
    // Round 3 turns the mob's 100, 20 and 1000 into 100 x 2 = 200, 20 x 1 = 20 and 1000 x 3 =
    // 3000. The boss goes from 200, 50 and 5000 to 400, 50 and 15000.
    const Case cases[] = {
        {1002, 3, 200, 20, 3000},
        {4005, 3, 400, 50, 15000},
        {1002, 99, 100, 20, 1000},  // a round the table does not hold leaves the monster as it is
    };
    for (const Case& c : cases) {
        // The round id is resolved by the lookup itself, and an id the table lacks is no error:
        // round 99 still yields stats, with their original values.
        DailyChalllengeModeFindMonsterLevelStats lookup(c.groupId, 1, 10, ScenarioDifficulty::NORMAL, configs, c.roundId);
        auto stats = lookup.HeroLevelStats();
        ASSERT_NE(stats, nullptr) << c.groupId;
        EXPECT_DOUBLE_EQ(stats->Atk, c.atk) << c.groupId << " round " << c.roundId;
        EXPECT_DOUBLE_EQ(stats->Def, c.def) << c.groupId << " round " << c.roundId;
        EXPECT_DOUBLE_EQ(stats->HP, c.hp) << c.groupId << " round " << c.roundId;
        EXPECT_NE(lookup.HeroLevelStats(), stats) << "every call makes its own copy";
    }
    DailyChalllengeModeFindMonsterLevelStats mob(1002, 1, 10, ScenarioDifficulty::NORMAL, configs, 3);
    // The round scales only attack, defence and health, so magic resistance keeps its 9.
    EXPECT_DOUBLE_EQ(mob.HeroLevelStats()->MagicResist, 9);
    const auto* table = configs->GetConfig<config::DailyChallengeMonsterConfig>()->FindMonsterStats(
        1002, 1, 10, ScenarioDifficulty::NORMAL);
    EXPECT_DOUBLE_EQ(table->HP, 1000) << "the table keeps its values";
}

TEST_F(MonsterStatLookupsTest, TheTowerHandsOutTheRowOfTheFloorsSheetAsItIs) {
    BloodyTowerModeFindMonsterLevelStats floor12(1002, 1, 19, 12, configs);
    BloodyTowerModeFindMonsterLevelStats floor4(1002, 1, 19, 4, configs);
    auto row = floor12.HeroLevelStats();
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->HP, 1300);
    // Comparing the pointers tells sharing from copying, which equal values could not do. Callers
    // get the table's own row, so it must be treated as read-only.
    EXPECT_EQ(floor12.HeroLevelStats(), row) << "the same table row, not a copy";
    EXPECT_DOUBLE_EQ(floor4.HeroLevelStats()->HP, 100);
}

TEST_F(MonsterStatLookupsTest, TheRaidSizesTheRowOfTheRoomsDifficulty) {
    RaidBossModeFindMonsterLevelStats hell(2000001, 1, 30, ScenarioDifficulty::HELL, configs, raidStats);
    auto stats = hell.HeroLevelStats();
    ASSERT_NE(stats, nullptr);
    // 16 is the hit count in the HELL sheet; the NORMAL sheet would have given 25.
    EXPECT_DOUBLE_EQ(stats->HP, 16);
    EXPECT_EQ(stats->groupId, 2000001);
    EXPECT_EQ(raidStats->calls, 1);
}

TEST_F(MonsterStatLookupsTest, AMissingLevelRowAnswersNoneInEveryMode) {
    // Level 6 is in none of the sheets, which hold levels 5, 19, 10 and 30. Each lambda builds a
    // temporary lookup, and the shared pointer it returns may outlive that lookup.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<const config::HeroLevelStats>()>>> lookups = {
        {"adventure", [&] { return AdventureModeFindMonsterLevelStats(1002, 1, 6, ScenarioDifficulty::NORMAL, configs).HeroLevelStats(); }},
        {"tower", [&] { return BloodyTowerModeFindMonsterLevelStats(1002, 1, 6, 12, configs).HeroLevelStats(); }},
        {"daily", [&] { return DailyChalllengeModeFindMonsterLevelStats(1002, 1, 6, ScenarioDifficulty::NORMAL, configs, 3).HeroLevelStats(); }},
        {"raid", [&] { return RaidBossModeFindMonsterLevelStats(2000001, 1, 6, ScenarioDifficulty::NORMAL, configs, raidStats).HeroLevelStats(); }},
    };
    for (const auto& [mode, lookup] : lookups) {
        // A new capture for each mode, so the error logged by one lookup cannot satisfy the check
        // for the next.
        test_support::LogCapture log;
        EXPECT_EQ(lookup(), nullptr) << mode;
        EXPECT_TRUE(log.HasError("Not found stats Hero: ")) << mode;
    }
    // The raid lookup has to stop at the missing row before it calls the stats object, which would
    // otherwise be given a row that does not exist.
    EXPECT_EQ(raidStats->calls, 0) << "nothing is sized from an absent row";
}

TEST_F(MonsterStatLookupsTest, EveryModeReadsTheMonsterTablesBasicRow) {
    // The four classes share one interface and need no difficulty, floor or round, since the basic
    // row does not depend on the mode.
    std::vector<std::unique_ptr<config::IFindBasicStats>> found;
    found.push_back(std::make_unique<AdventureModeFindMonsterBasicStats>(1002, 1, configs));
    found.push_back(std::make_unique<BloodyTowerModeFindMonsterBasicStats>(1002, 1, configs));
    found.push_back(std::make_unique<DailyChalllengeModeFindMonsterBasicStats>(1002, 1, configs));
    found.push_back(std::make_unique<RaidBossModeFindMonsterBasicStats>(1002, 1, configs));
    const auto* table = configs->GetConfig<config::MonsterConfig>()->FindHeroAdvanceStats(1002, 1);
    // Compares addresses, so a lookup that returned an equal copy would fail. The row is the one
    // keyed 1002_1 in the basic sheet.
    for (auto& lookup : found) EXPECT_EQ(lookup->HeroBasicStats().get(), table);
    // Id 2 has no basic row, and the answer is null rather than an exception.
    EXPECT_EQ(AdventureModeFindMonsterBasicStats(1002, 2, configs).HeroBasicStats(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
