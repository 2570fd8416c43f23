/*
 * Checks when a kill yields a piece of equipment: the current goals must allow it, the dungeon's
 * maximum must not be reached, and the chance test must hit before the roll makes the piece. The
 * fixture builds the drop logic over a small JSON table, a roll and a table that count their
 * calls, and seeded draws. Those counts let the tests prove what did not happen, such as a draw at
 * the cap or a second look-up. DropTable() has to come before the first Kill(), because it creates
 * the logic, and a goal must be set for a kill to drop.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/SeededDraws.h"
#include "config/economy/drops/EquipmentDropLogic.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "dungeon/drops/DefaultDungeonEquipmentDropLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

using run_test::RunRecordTables;

// A roll that hands back a RARE ring, or throws while `failing` is set, and
// remembers the generator it was given.
class CountingRoll final : public config::EquipmentDropLogic {
public:
    userdata::EquipmentConfigId Drop(const config::CharacterId&, const config::GradeDropConfigs& grades,
                                     const config::RarityDropConfigs&, const config::TypeDropConfigs&,
                                     const std::string& visualCategory, const std::vector<int32_t>*,
                                     platform::engine::Random& generator) override {
        // Counted before the throw below, so a failing roll is included too.
        ++rolls;
        lastGenerator = &generator;
        lastCategory = visualCategory;
        // front() on an empty list is undefined, so an empty list is recorded as 0.
        lastGrade = grades.empty() ? 0.0f : grades.front()->DropRate();
        if (failing) throw std::runtime_error("no main stat");
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = config::EquipmentType::RING;
        piece.Rarity = config::Rarity::RARE;
        return piece;
    }

    int rolls = 0;
    bool failing = false;
    platform::engine::Random* lastGenerator = nullptr;
    std::string lastCategory;
    float lastGrade = 0;
};

// The drop table, counting the look-ups of each dungeon.
class CountingDefinitions final : public dungeon::DungeonEquipmentDropConfig {
public:
    explicit CountingDefinitions(std::shared_ptr<const config::JsonDungeonDropConfig> drops) : table(std::move(drops)) {}
    bool FindDungeonDropConfig(int32_t dungeonId,
                               std::unique_ptr<dungeon::DungeonDropConfig>& found) const override {
        // Counted before the table is asked, so a look-up that finds nothing counts as well;
        // dungeon 9 depends on this.
        ++lookUps[dungeonId];
        return table.FindDungeonDropConfig(dungeonId, found);
    }

    dungeon::DefaultDungeonEquipmentDropConfig table;
    // Mutable because the look-up it counts is a const method.
    mutable std::map<int32_t, int> lookUps;
};

class DungeonEquipmentDropLogicTest : public ::testing::Test {
protected:
    // Dungeons 7 and 8 drop at most `maxDrops` pieces at the percentage.
    void DropTable(int32_t maxDrops, double dropPercentage) {
        // Doubled braces are fmt's escape for a literal one. With a maximum of 2, row(7) begins
        // "7": {"dungeonId": 7, "maxDropCount": 2.
        const auto row = [&](int id) {
            return fmt::format(R"("{0}": {{"dungeonId": {0}, "maxDropCount": {1}, "grades": ["2=100"],
                "rarities": ["RARE=100"], "types": ["RING=100"], "dropPercentage": {2}}})",
                               id, maxDrops, dropPercentage);
        };
        // Only the NORMAL section has rows, so any dungeon other than 7 and 8, such as 9, has no
        // definition.
        tables.configs->MapConfig<config::JsonDungeonDropConfig>(fmt::format(
            R"({{"dungeon_1_3_NORMAL": {{{0}, {1}}}, "dungeon_1_3_HARD": {{}}, "dungeon_1_3_HELL": {{}},
                "dungeon_1_3_INSANE": {{}}}})",
            row(7), row(8)));
        tables.configs->MapConfig<config::EquipmentVisualConfig>("{}");
        definitions = std::make_shared<CountingDefinitions>(tables.configs->GetConfig<config::JsonDungeonDropConfig>());
        logic = std::make_unique<dungeon::DefaultDungeonEquipmentDropLogic>(
            definitions, roll, tables.configs->GetConfig<config::EquipmentVisualConfig>(), *record, draws);
    }
    // The default dungeon is 7, as the log text expected in the failed-roll test shows. A piece
    // that drops is left in `dropped`.
    bool Kill(const config::MonsterId& monster, int32_t dungeonId = RunRecordTables::kTenKillDungeon,
              float bonus = 0.0f) {
        return logic->Drop({1, 1, 0}, dungeonId, monster, dropped, bonus);
    }

    RunRecordTables tables;
    // Made from `tables`, which must therefore stay declared above it.
    std::unique_ptr<dungeon::DungeonDataManager> record = tables.Record(RunRecordTables::kTenKillDungeon);
    std::shared_ptr<CountingRoll> roll = std::make_shared<CountingRoll>();
    std::shared_ptr<CountingDefinitions> definitions;
    battle::SeededDraws draws{17};
    std::unique_ptr<dungeon::DefaultDungeonEquipmentDropLogic> logic;
    userdata::EquipmentConfigId dropped;
    // Goals and log messages write this id as 4_1_3.
    const config::MonsterId goblin{4, 1, 3};
};

TEST_F(DungeonEquipmentDropLogicTest, AtTheCapNothingDropsAndNothingIsDrawn) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    // A maximum of 0 is reached before the first kill. No draw is made although the goal fits, so
    // the cap is tested ahead of the chance.
    DropTable(0, 100);
    EXPECT_FALSE(Kill(goblin));
    EXPECT_EQ(draws.Count(), 0);

    DropTable(2, 100);
    EXPECT_TRUE(Kill(goblin));
    EXPECT_EQ(dropped.EquipmentType, config::EquipmentType::RING);
    EXPECT_TRUE(Kill(goblin));
    EXPECT_FALSE(Kill(goblin)) << "the third kill is past the maximum";
    EXPECT_EQ(draws.Count(), 2) << "one chance test per drop, none at the cap";
    EXPECT_EQ(roll->rolls, 2);
    // Compares addresses: the roll must be handed the battle's own generator, not a copy or a
    // second one.
    EXPECT_EQ(roll->lastGenerator, &draws.GeneratorInCurrentState()) << "the roll continues from the chance test";
    EXPECT_EQ(roll->lastCategory, "equipment");
    EXPECT_FLOAT_EQ(roll->lastGrade, 1.0f) << "the row's percentages as rates";
}

TEST_F(DungeonEquipmentDropLogicTest, EachDungeonCountsItsOwnDrops) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    DropTable(1, 100);
    // With a maximum of 1, dungeon 7 is used up after one kill, and dungeon 8 must still have its
    // own piece left.
    EXPECT_TRUE(Kill(goblin, 7));
    EXPECT_FALSE(Kill(goblin, 7));
    EXPECT_TRUE(Kill(goblin, 8));
    EXPECT_EQ(logic->DropCountOf(7), 1);
    EXPECT_EQ(logic->DropCountOf(8), 1);
}

TEST_F(DungeonEquipmentDropLogicTest, OnlyTheCurrentStagesGoalsLetAKillDrop) {
    // At 100 % and a maximum of 10, with four drops expected in the whole test, neither chance nor
    // cap can explain a refusal; only the goal can. The goals change after the logic is built, so
    // it has to read them from the record at each kill.
    DropTable(10, 100);
    struct Case {
        const char* goal;
        bool drops;
    };
    // The last case shows that a goal name which merely begins with KillAllEnemy is not taken for
    // it.
    for (const Case& c : {Case{"KillAllEnemy.5", true}, Case{"KillEnemyOfSpecificId.4_1_3.1", true},
                          Case{"KillEnemyOfSpecificId.4_1_4.1", false}, Case{"KillSpecificTypeOfEnemy.Boss.1", false},
                          Case{"KillAllEnemy2", false}}) {
        record->dungeonObjectiveManager.UpdateListGoal({c.goal});
        EXPECT_EQ(Kill(goblin), c.drops) << c.goal;
    }
    record->dungeonObjectiveManager.UpdateListGoal({"KillEnemyOfSpecificId.4_1_4.1"});
    EXPECT_TRUE(Kill(config::MonsterId{4, 1, 4})) << "the named monster drops";
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    EXPECT_TRUE(Kill(goblin)) << "the next stage's goals apply once it starts";
}

TEST_F(DungeonEquipmentDropLogicTest, TheChanceIsTheBattlesTestOfThePercentageWithTheBonus) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    // The maximum lies far above the 200 kills, so the cap cannot turn a hit into a miss.
    DropTable(1000, 40);
    int hits = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Rebuilds the battle's generator from the same seed and moves it on by as many tests as
        // have been drawn so far, so both stand at the same point. The next test then predicts the
        // kill. The bonus multiplies: 0.4 * (1 + 0.5) = 0.6, not 0.4 + 0.5 = 0.9.
        battle::SeededDraws reference(17);
        for (int i = 0; i < draws.Count(); ++i) reference.RandomHit(0.0f);
        const bool expected = reference.RandomHit(0.6f);
        EXPECT_EQ(Kill(goblin, 7, 0.5f), expected) << "a bonus of 0.5 on 40 % is 0.6, kill " << kill;
        hits += expected ? 1 : 0;
    }
    // Both outcomes must occur, or the comparison above could pass with a constant answer.
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 200);
}

TEST_F(DungeonEquipmentDropLogicTest, AFailedRollIsLoggedAndKeepsTheCount) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    DropTable(2, 100);
    test_support::LogCapture log;
    roll->failing = true;
    EXPECT_FALSE(Kill(goblin));
    EXPECT_TRUE(log.HasError("No drop in dungeon 7 from monster 4_1_3: no main stat"));
    // The kill gave no piece but still used one of the two drops, so the count goes up before the
    // roll is made.
    EXPECT_EQ(logic->DropCountOf(7), 1);
    EXPECT_FALSE(Kill(goblin, 9));
    EXPECT_TRUE(log.HasError("Cannot find dungeon drop of dungeon of id 9"));
}

// The table stays the same through a battle: a dungeon's definition is
// looked up at its first kill and kept, whether or not the kill drops; a
// dungeon without one is looked up, and logged, at every kill.
TEST_F(DungeonEquipmentDropLogicTest, ADungeonsDefinitionIsLookedUpAtItsFirstKillOnly) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    DropTable(2, 100);
    test_support::LogCapture log;
    // Dungeon 7 is killed three times but looked up once, while 9 is looked up at both of its
    // kills. Comparing whole maps also rules out look-ups of other ids.
    for (const int32_t dungeonId : {7, 8, 7, 9, 7, 8, 9}) Kill(goblin, dungeonId);
    EXPECT_EQ(definitions->lookUps, (std::map<int32_t, int>{{7, 1}, {8, 1}, {9, 2}}));
    EXPECT_EQ(logic->DropCountOf(7), 2) << "the third kill is past the kept definition's maximum";
    EXPECT_EQ(logic->DropCountOf(8), 2);
    EXPECT_EQ(log.CountErrors("Cannot find dungeon drop of dungeon of id 9"), 2);
}

// The battle's load prepares the run's dungeon: its first kill then drops
// as it would have, without looking the definition up again.
TEST_F(DungeonEquipmentDropLogicTest, APreparedDungeonDropsAsBeforeWithoutALookUpAtItsFirstKill) {
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    DropTable(2, 100);
    // Reads and keeps the definition without touching the count or the generator, so the chance
    // tests that follow come out as they would have without it.
    logic->PrepareDefinitionOf(7);
    EXPECT_EQ(definitions->lookUps, (std::map<int32_t, int>{{7, 1}}));
    EXPECT_EQ(draws.Count(), 0) << "preparing draws nothing";
    EXPECT_EQ(logic->DropCountOf(7), 0);

    EXPECT_TRUE(Kill(goblin, 7));
    EXPECT_EQ(dropped.EquipmentType, config::EquipmentType::RING);
    EXPECT_FLOAT_EQ(roll->lastGrade, 1.0f) << "the prepared rows";
    EXPECT_EQ(draws.Count(), 1);
    EXPECT_EQ(definitions->lookUps, (std::map<int32_t, int>{{7, 1}}));
}

// The run's rewards make room at the battle's load for the most pieces the
// run's own dungeon drops, known once its definition is read.
TEST_F(DungeonEquipmentDropLogicTest, TheMostDropsAreTheRunsDungeonsMaximumOnceItsDefinitionIsRead) {
    DropTable(3, 100);
    EXPECT_EQ(logic->MostDrops(), 0) << "not read yet";
    // The record was made for dungeon 7, so reading the definition of 8 must leave the answer at 0
    // even though its row also says 3.
    logic->PrepareDefinitionOf(8);
    EXPECT_EQ(logic->MostDrops(), 0) << "another dungeon's definition";
    logic->PrepareDefinitionOf(RunRecordTables::kTenKillDungeon);
    EXPECT_EQ(logic->MostDrops(), 3);
}

}  // namespace GAME_FILE_LOCAL
