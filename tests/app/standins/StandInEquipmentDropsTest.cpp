/*
 * Rolls equipment drops for a killed monster against a drop table of one row, and checks when a
 * piece drops and of what kind. Each test maps the table with DropTable, creates the drop logic
 * from the record, sets the goals on that same record and then calls Roll. Roll dereferences the
 * logic, so it must come after the creation, and it leaves the piece in a field that the tests
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/standins/StandInEquipmentDrops.h"
#include "config/economy/drops/JsonDungeonDropConfig.h"
#include "helpers/utils/RandomUtils.h"
#include "support/dungeon/RunRecordTables.h"

namespace GAME_FILE_LOCAL {

using run_test::RunRecordTables;

class StandInEquipmentDropsTest : public ::testing::Test {
protected:
    // Dungeon 7 drops at most two pieces, of grade 2, RARE and RING, at the
    // percentage given.
    void DropTable(double dropPercentage) {
        // Doubled braces are fmt's escape for literal ones, so {0} is the only placeholder:
        // DropTable(50) writes a dropPercentage of 50. The other three difficulties are present
        // but empty.
        tables.configs->MapConfig<config::JsonDungeonDropConfig>(fmt::format(R"({{
            "dungeon_1_3_NORMAL": {{"7": {{"dungeonId": 7, "maxDropCount": 2, "grades": ["2=100"],
                "rarities": ["RARE=100"], "types": ["RING=100"], "dropPercentage": {0}}}}},
            "dungeon_1_3_HARD": {{}}, "dungeon_1_3_HELL": {{}}, "dungeon_1_3_INSANE": {{}}
        }})",
                                                                              dropPercentage));
    }
    bool Roll(const config::MonsterId& monster, int32_t dungeonId = RunRecordTables::kTenKillDungeon,
              float bonus = 0.0f) {
        return logic->Drop({}, dungeonId, monster, dropped, bonus);
    }

    // Members are built in declaration order, and the initialiser of the record calls this one, so
    // it must stay above it.
    RunRecordTables tables;
    std::unique_ptr<dungeon::DungeonDataManager> record = tables.Record(RunRecordTables::kTenKillDungeon);
    app::StandInEquipmentDrops drops{[this] { return tables.configs; }};
    std::shared_ptr<dungeon::DungeonEquipmentDropLogic> logic;
    userdata::EquipmentConfigId dropped;
    // The goals spell this id as 4_1_3.
    const config::MonsterId goblin{4, 1, 3};
};

TEST_F(StandInEquipmentDropsTest, APieceDropsWithTheRowsGradeRarityAndTypeUpToItsMaximum) {
    DropTable(100);
    logic = drops.CreateDungeonEquipmentDropLogic(*record);
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    ASSERT_TRUE(Roll(goblin));
    EXPECT_EQ(dropped.Tier, config::EquipmentTier::TWO);
    EXPECT_EQ(dropped.Rarity, config::Rarity::RARE);
    EXPECT_EQ(dropped.EquipmentType, config::EquipmentType::RING);
    EXPECT_TRUE(Roll(goblin));
    // With maxDropCount 2, the two rolls above use up the row, so this third one fails even at 100
    // %.
    EXPECT_FALSE(Roll(goblin)) << "the row's maximum is reached";
    EXPECT_EQ(drops.SoulLinkDropRateBonus(*record), 0.0f);
}

TEST_F(StandInEquipmentDropsTest, OnlyAKillAllGoalOrOneNamingTheMonsterLetsItDrop) {
    DropTable(100);
    struct Case {
        const char* goal;
        bool drops;
    };
    // The two cases that drop add up to the row's maximum of two. The logic is created anew for
    // each case, so a count held in it cannot be what refuses the last two. The third goal differs
    // from the goblin's id only in its last number.
    for (const Case& c : {Case{"KillAllEnemy2", true}, Case{"KillEnemyOfSpecificId.4_1_3.1", true},
                          Case{"KillEnemyOfSpecificId.4_1_4.1", false}, Case{"KillSpecificTypeOfEnemy.Boss.1", false}}) {
        logic = drops.CreateDungeonEquipmentDropLogic(*record);
        record->dungeonObjectiveManager.UpdateListGoal({c.goal});
        EXPECT_EQ(Roll(goblin), c.drops) << c.goal;
    }
}

TEST_F(StandInEquipmentDropsTest, ADungeonWithoutARowOrAMissedRollDropsNothing) {
    DropTable(0);
    logic = drops.CreateDungeonEquipmentDropLogic(*record);
    record->dungeonObjectiveManager.UpdateListGoal({"KillAllEnemy.5"});
    helpers::Utils::InitRandomSeed(5);
    EXPECT_FALSE(Roll(goblin)) << "0 %";
    // The large bonus shows that no bonus makes up for a missing row.
    EXPECT_FALSE(Roll(goblin, RunRecordTables::kNoKillDungeon, 10.0f)) << "no row";
    DropTable(50);
    logic = drops.CreateDungeonEquipmentDropLogic(*record);
    EXPECT_TRUE(Roll(goblin, RunRecordTables::kTenKillDungeon, 1.0f)) << "a bonus of 1 doubles 50 % to certain";
}

}  // namespace GAME_FILE_LOCAL
