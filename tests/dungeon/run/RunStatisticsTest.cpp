/*
 * Checks the counters that a run feeds with damage, time, item use and deaths, and the stage
 * objectives that deaths advance. Fighters from RunFighters are handed straight to the event
 * handlers, with no battle running. The damage counter finds its entities through the world on the
 * blackboard, while the death handlers get the entity itself. The objective tests also listen to
 * two signals, one for whole lists and one for single lines, to see what is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "dungeon/run/DungeonMonsterKilledManager.h"
#include "dungeon/run/DungeonObjectiveManager.h"
#include "dungeon/run/DungeonRunCounters.h"
#include "dungeon/signals/StageSignals.h"
#include "RunFighters.h"

namespace GAME_FILE_LOCAL {

using dungeon::GoalType;
using run_test::RunFighter;

class RunStatisticsTest : public ::testing::Test {
protected:
    // The board stores the address of the world inside fighters. As fighters is declared first it
    // is destroyed last, so the address stays valid for the life of the board.
    RunStatisticsTest() { board.SetEntry(battle::DungeonBlackBoardName::ENTITY_WORLD, &fighters.world); }

    run_test::RunFighters fighters;
    core::BlackBoard board;
};

// The sum is kept with its fraction and cut on reading: 12.7 + 3.6 = 16.3 reads as 16, where
// cutting each hit would give 15. The goblin's hit and the id 9999, which belongs to no entity
// made here, add nothing.
TEST_F(RunStatisticsTest, OnlyTheHerosDamageCountsAndReadsTruncated) {
    dungeon::DungeonDamageTaken taken(board);
    core::Entity& hero = fighters.Make({.group = "a", .tag = "m"});
    core::Entity& goblin = fighters.Make({});
    taken.OnEntityBeDealDamage(hero.Id(), 12.7f);
    taken.OnEntityBeDealDamage(goblin.Id(), 500.0f);
    taken.OnEntityBeDealDamage(hero.Id(), 3.6f);
    taken.OnEntityBeDealDamage(9999, 100.0f);
    EXPECT_EQ(taken.GetDamageTaken(), 16);
}

// This board has no ENTITY_WORLD entry, so the hit cannot be matched to a hero and is dropped
// without an error.
TEST_F(RunStatisticsTest, DamageBeforeTheWorldExistsIsIgnored) {
    core::BlackBoard empty;
    dungeon::DungeonDamageTaken taken(empty);
    taken.OnEntityBeDealDamage(1, 10.0f);
    EXPECT_EQ(taken.GetDamageTaken(), 0);
}

TEST(RunCountersTest, PlayTimeCountsWholeSecondsWhileEnabled) {
    dungeon::DungeonPlayTime time;
    for (int i = 0; i < 99; ++i) time.Update(0.02f);
    EXPECT_EQ(time.GetTimePlayed(), 1) << "1.98 s reads as 1";
    // While disabled, an update is lost and not made up later. The count goes on from 1.98 s, so
    // one more second gives 2.98, which reads as 2.
    time.SetEnableUpdateTime(false);
    time.Update(5.0f);
    EXPECT_EQ(time.GetTimePlayed(), 1);
    time.SetEnableUpdateTime(true);
    time.Update(1.0f);
    EXPECT_EQ(time.GetTimePlayed(), 2);
}

// Potions are counted one by one, while the skill only remembers whether it was used.
TEST(RunCountersTest, PotionsAndSkillsAreCounted) {
    dungeon::DungeonItemUsed items;
    dungeon::DungeonUsedSkill skill;
    EXPECT_FALSE(skill.CheckUsedSkill());
    items.UseHpPotion();
    items.UseHpPotion();
    skill.Used();
    EXPECT_EQ(items.GetNumOfHpPotionUsed(), 2);
    EXPECT_TRUE(skill.CheckUsedSkill());
}

// Five deaths, of which the hero's is left out. The other four split in two ways: by source, 2
// from the dungeon itself and 2 from Skill and MimicSystem; by type, 1 boss and 3 others.
TEST_F(RunStatisticsTest, KillsCountBySourceWithBossesApart) {
    dungeon::DungeonMonsterKilledManager kills;
    kills.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.tag = "b", .type = "boss"}));
    kills.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({}));
    kills.DamageCalculationSystemOnEntityDeathEvent(
        fighters.Make({.tag = "", .source = skills::SpawnSource::Skill, .summoned = true}));
    kills.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.tag = "", .source = skills::SpawnSource::MimicSystem}));
    kills.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.group = "a", .tag = "m"}));

    EXPECT_EQ(kills.GetListMonsterKilled(), 4) << "the hero's death is no kill";
    EXPECT_EQ(kills.GetListMonsterKilledExcluteSpawner(), 2) << "summoned and mimic kills are not the dungeon's";
    EXPECT_EQ(kills.GetBossKilled(), 1);
    EXPECT_EQ(kills.GetMonsterKilledExcludeBoss(), 3);
}

struct RequireCase {
    const char* text;
    GoalType type;
    std::vector<std::string> cookies;
    int32_t require;
};

// The text is split at its dots: the first word is the kind, the rest are the cookies, and the
// last cookie is the count. Without a cookie KillAllEnemy requires 0 and is complete from the
// start. KillAllEnemy2 requires 99999 whatever its cookie says.
TEST(StageGoalTest, ReadsItsKindCookiesAndRequirement) {
    const RequireCase cases[] = {
        {"KillAllEnemy.10", GoalType::KillAllEnemy, {"10"}, 10},
        {"KillAllEnemy", GoalType::KillAllEnemy, {}, 0},
        {"KillAllEnemy2", GoalType::KillAllEnemy2, {}, 99999},
        {"KillAllEnemy2.4", GoalType::KillAllEnemy2, {"4"}, 99999},
        {"KillSpecificTypeOfEnemy.Boss.2", GoalType::KillSpecificTypeOfEnemy, {"Boss", "2"}, 2},
        {"KillEnemyOfSpecificId.4_1_3.5", GoalType::KillEnemyOfSpecificId, {"4_1_3", "5"}, 5},
    };
    for (const RequireCase& c : cases) {
        const dungeon::DungeonObjectiveManager::StageGoal goal(3, c.text);
        EXPECT_EQ(goal.type, c.type) << c.text;
        EXPECT_EQ(goal.cookies, c.cookies) << c.text;
        EXPECT_EQ(goal.GetRequire(), c.require) << c.text;
        EXPECT_EQ(goal.index, 3) << c.text;
        EXPECT_EQ(goal.IsCompleted(), c.require == 0) << c.text;
    }
}

// The error comes from the constructor, so a goal with a bad text never exists. The count must be
// a number to its end: 3x is refused and not read as 3.
TEST(StageGoalTest, AnUnknownKindOrACountThatIsNoNumberFails) {
    for (const char* text : {"KillEveryone.3", "", "KillAllEnemy.three", "KillAllEnemy.3x"}) {
        EXPECT_THROW(dungeon::StageGoal(0, text), core::FormatError) << text;
    }
}

// Adds listeners that record what the objective manager sends. The recorded lists share their
// goals with the manager, so they show later counts too; the lines are stored as numbers and keep
// the count of the moment.
class ObjectiveManagerTest : public RunStatisticsTest {
protected:
    ObjectiveManagerTest() {
        listSignal.AddListener([this](std::vector<std::shared_ptr<dungeon::StageGoal>> goals) {
            shownLists.push_back(std::move(goals));
        });
        itemSignal.AddListener([this](std::shared_ptr<dungeon::StageGoal> goal) {
            shownLines.push_back(goal->index * 1000 + goal->count);
        });
    }

    // Both signals are declared before objectives, which is constructed with them.
    dungeon::UpdateDungeonObjectiveListStageSignal listSignal;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal itemSignal;
    dungeon::DungeonObjectiveManager objectives{listSignal, itemSignal};
    std::vector<std::vector<std::shared_ptr<dungeon::StageGoal>>> shownLists;
    // index * 1000 + count of each shown line.
    std::vector<int32_t> shownLines;
};

TEST_F(ObjectiveManagerTest, EnteringAStageShowsItsObjectivesInOrder) {
    objectives.UpdateListGoal({"KillAllEnemy.2", "KillSpecificTypeOfEnemy.Boss.1"});
    ASSERT_EQ(shownLists.size(), 1u);
    ASSERT_EQ(shownLists[0].size(), 2u);
    EXPECT_EQ(shownLists[0][1]->index, 1);
    EXPECT_EQ(shownLists[0][1]->type, GoalType::KillSpecificTypeOfEnemy);
    objectives.ReUpdateListGoal();
    ASSERT_EQ(shownLists.size(), 2u);
    // Comparing shared pointers compares addresses, so this holds only if the very same goals were
    // sent again and not equal copies.
    EXPECT_EQ(shownLists[1], shownLists[0]) << "the same objectives again";
}

TEST_F(ObjectiveManagerTest, ABadObjectiveTextKeepsTheOldList) {
    objectives.UpdateListGoal({"KillAllEnemy.2"});
    // The first text is valid and the second is not. The old goal must survive, so the new list
    // may replace it only after each text has been read.
    EXPECT_THROW(objectives.UpdateListGoal({"KillAllEnemy.1", "Nothing.1"}), core::FormatError);
    ASSERT_EQ(objectives.currentStageGoals.size(), 1u);
    EXPECT_EQ(objectives.currentStageGoals[0]->GetRequire(), 2);
}

TEST_F(ObjectiveManagerTest, ADeathAdvancesEveryObjectiveItCountsForUntilItsRequirement) {
    objectives.UpdateListGoal({"KillAllEnemy.2", "KillSpecificTypeOfEnemy.Normal.3", "KillSpecificTypeOfEnemy.Boss.1",
                               "KillEnemyOfSpecificId.4_1_3.1", "KillAllEnemy2"});
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.tag = "b", .type = "boss", .level = 9}));
    EXPECT_EQ(shownLines, (std::vector<int32_t>{1, 2001, 4001})) << "the boss: all-enemy, boss and the endless count";
    EXPECT_EQ(objectives.GetNumOfObjectiveCompleted(), 1);

    shownLines.clear();
    // The default fighter is a mob with group 4, sub 1 and level 3, which matches 4_1_3. It fills
    // goals 0 and 3; with the boss goal that makes three completed.
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({}));
    EXPECT_EQ(shownLines, (std::vector<int32_t>{2, 1001, 3001, 4002})) << "an untagged 4_1_3";
    EXPECT_EQ(objectives.GetNumOfObjectiveCompleted(), 3);

    shownLines.clear();
    // Goal 0 already stands at 2 of 2, so this death changes neither its count nor its line. Level
    // 4 makes the id 4_1_4, which goal 3 does not ask for.
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.tag = "", .level = 4}));
    EXPECT_EQ(shownLines, (std::vector<int32_t>{1002, 4003})) << "a full objective stops counting";
    EXPECT_EQ(objectives.GetNumOfObjectiveCompleted(), 3);
    EXPECT_EQ(objectives.currentStageGoals[4]->GetRequire(), 99999);
    EXPECT_FALSE(objectives.currentStageGoals[4]->IsCompleted());
}

TEST_F(ObjectiveManagerTest, SummonedMonstersHeroesAndOldStagesNeverAdvanceAnObjective) {
    objectives.UpdateListGoal({"KillAllEnemy.5"});
    // Holding the shared pointer keeps the goal readable after the next stage replaces the list.
    const auto oldGoal = objectives.currentStageGoals[0];
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.tag = "", .source = skills::SpawnSource::Skill, .summoned = true}));
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({.group = "a", .tag = "m"}));
    EXPECT_TRUE(shownLines.empty());

    objectives.UpdateListGoal({"KillAllEnemy.1"});
    // This death completes the new goal, which shows that the old one stayed at 0 because of its
    // stage and not because the fighter failed to count.
    objectives.DamageCalculationSystemOnEntityDeathEvent(fighters.Make({}));
    EXPECT_EQ(oldGoal->count, 0) << "the earlier stage's objective stays where it was";
    EXPECT_EQ(objectives.GetNumOfObjectiveCompleted(), 1);
}

}  // namespace GAME_FILE_LOCAL
