/*
 * Checks the goals and losing conditions of a stage against a scripted world. The tests move the
 * dungeon time forward, report deaths or flip the hero's state, call Update where the part needs
 * it, and then ask whether it is achieved or met. Some parts measure from their first update and
 * one from the dungeon's start, so the order of Elapse, Kill and Update belongs to each case. The
 * kill goals share one table; the others have tests of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::MonsterType;
using dungeon_test::ErrorMessageOf;

// One step of a kill goal's script: the dungeon time passes, monsters die,
// then the goal is updated (or not).
struct KillStep {
    // Added to the dungeon time before the deaths and also passed to Update, so the goal and the
    // environment are given the same time.
    float elapse;
    std::vector<std::string> deaths;
    // False lets monsters die before the goal is first updated, as in a stage that ran earlier.
    bool update = true;
};

struct KillCase {
    const char* name;
    const char* goal;
    std::vector<std::string> cookies;
    std::vector<KillStep> steps;
    // Achieved after each step.
    std::vector<bool> achieved;
    std::string reason;
};

// A kind that matches neither name falls through to KillSpecificTypeOfEnemyGoal, so a misspelled
// one builds that goal without an error.
std::unique_ptr<dungeon::Goal> MakeKillGoal(const std::string& kind, dungeon::Environment& environment) {
    if (kind == "KillAllEnemy") return std::make_unique<dungeon::KillAllEnemyGoal>(environment);
    if (kind == "KillEnemyOfSpecificId") return std::make_unique<dungeon::KillEnemyOfSpecificIdGoal>(environment);
    return std::make_unique<dungeon::KillSpecificTypeOfEnemyGoal>(environment);
}

class KillGoalTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillGoalTest, CountsTheDeathsSinceItsFirstUpdate) {
    const KillCase& c = GetParam();
    stage_test::StageWorld world;
    auto goal = MakeKillGoal(c.goal, world.environment);
    // Casts across from Goal to the cookie interface; a goal that does not implement it makes the
    // cast throw std::bad_cast.
    dynamic_cast<dungeon::CookieReceiver&>(*goal).SetCookies(c.cookies);
    std::vector<bool> achieved;
    int32_t ticket = 0;
    for (const KillStep& step : c.steps) {
        world.environment.Elapse(step.elapse);
        for (const std::string& id : step.deaths) {
            // "~id" is a monster summoned by another monster.
            const bool summoned = id.front() == '~';
            // Tickets count up through the whole case, so no two deaths share one.
            world.Kill(++ticket, summoned ? id.substr(1) : id, summoned);
        }
        if (step.update) goal->Update(step.elapse);
        // Asked even after a step without an update, which is how a required count of 0 is seen to
        // hold before the first update.
        achieved.push_back(goal->IsAchieved());
    }
    EXPECT_EQ(achieved, c.achieved);
    EXPECT_EQ(goal->Reason(), c.reason);
}

// In the first case the two deaths at 1 s precede the first update at 10 s and do not count. The
// next steps bring the count to 2 and 4; the last adds two deaths, one of them summoned, and the
// count reads 5. In the Normal case the first update, at 2 s, sees two deaths. The next update,
// still at 2 s, must not count them again, while a further death at the same 2 s has to count,
// giving 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillGoalTest,
    ::testing::Values(
        // Stage 2 starts at 10 s: the kills of stage 1 do not count.
        KillCase{"KillAllOfTheSecondStage",
                 "KillAllEnemy",
                 {"5"},
                 {{1, {"1_1_1", "1_1_1"}, false},
                  {9, {}},
                  {1, {"1_1_1", "1_1_1"}},
                  {1, {"1_1_1", "1_1_1"}},
                  {1, {"1_1_1", "~1_1_1"}}},
                 {false, false, false, false, true},
                 "Dead monster count is 5/5"},
        KillCase{
            "KillAllOfNoneHoldsAtOnce", "KillAllEnemy", {"0"}, {{0, {}, false}}, {true}, "Dead monster count is 0/0"},
        KillCase{"KillAllCountsDeathsAtTheTimeOfItsFirstUpdate",
                 "KillAllEnemy",
                 {"2"},
                 {{1, {"1_1_1", "1_1_1"}}},
                 {true},
                 "Dead monster count is 2/2"},
        KillCase{"KillOfOneIdIgnoresOtherIdsAndSummons",
                 "KillEnemyOfSpecificId",
                 {"1_2_3", "2"},
                 {{0, {}}, {1, {"1_2_4", "~1_2_3", "1_2_3"}}, {1, {"2_2_3"}}, {1, {"1_2_3"}}},
                 {false, false, false, true},
                 "Kill count of monster of id 1_2_3 is 2/2"},
        KillCase{"KillOfTypeNormalCountsEachDeathOnce",
                 "KillSpecificTypeOfEnemy",
                 {"Normal", "3"},
                 {{1, {"1_1_1"}, false}, {1, {"1_1_1", "1_1_1"}}, {0, {}}, {0, {"1_1_1"}}},
                 {false, false, false, true},
                 "Killed count of monster of type Normal is 3/3"},
        KillCase{"KillOfTypeBossNeverCounts",
                 "KillSpecificTypeOfEnemy",
                 {"Boss", "1"},
                 {{0, {}}, {1, {"1_1_1", "1_1_1"}}},
                 {false, false},
                 "Killed count of monster of type Boss is 0/1"},
        KillCase{"KillOfTypeBossOfNoneHolds",
                 "KillSpecificTypeOfEnemy",
                 {"Boss", "0"},
                 {{1, {"1_1_1"}}},
                 {true},
                 "Killed count of monster of type Boss is 0/0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KillEnemyOfSpecificIdGoalTest, LogsEachMonsterItRecognizes) {
    test_support::LogCapture logs;
    stage_test::StageWorld world;
    dungeon::KillEnemyOfSpecificIdGoal goal(world.environment);
    goal.SetCookies({"1_2_3", "5"});
    goal.Update(0.0f);
    world.Kill(41, "1_2_3");
    world.Kill(42, "9_9_9");
    goal.Update(0.02f);
    // A second pass over the same deaths must not log ticket 41 again.
    goal.Update(0.02f);
    EXPECT_EQ(logs.Count("Recognize dead monster "), 1);
    EXPECT_EQ(logs.Count("Recognize dead monster 1_2_3 (ticket 41"), 1);
}

struct KillAllEnemyGoal2World : stage_test::StageWorld {
    KillAllEnemyGoal2World() {
        stage.AddChallenge(0, std::make_unique<stage_test::ScriptedChallenge>("c", 1, log));
        auto made = std::make_unique<dungeon::KillAllEnemyGoal2>(environment);
        // Points to the goal that the stage owns after the move below.
        goal = made.get();
        stage.AddGoal(std::move(made));
    }
    // Declared above the stage because the challenge inside it writes here: the log is built
    // before the stage and destroyed after it.
    std::vector<std::string> log;
    dungeon::DefaultStage stage{&environment};
    dungeon::KillAllEnemyGoal2* goal = nullptr;
};

TEST(KillAllEnemyGoal2Test, ChecksEveryHalfSecondOfStageTime) {
    KillAllEnemyGoal2World world;
    // Calling the goal directly leaves the challenge without an update, so it is still unfinished.
    world.goal->Update(0.4f);
    EXPECT_EQ(world.goal->Reason(), "All challenges of stage is not finished");
    world.stage.Update(0.02f);  // the challenge finishes
    // The stage step above also updated the goal, so 0.42 s have gathered by now and the next 0.2
    // s pass the half second.
    world.environment.DisableDefaultLogicCheckMonsterDeath();
    EXPECT_EQ(world.goal->Reason(), "There are beatable monsters from current stage alive");
    world.goal->Update(0.2f);  // a check, at 0.62 s: monsters alive
    EXPECT_FALSE(world.goal->IsAchieved());
    world.environment.ManualSetAllMonstersDead();
    // The reason follows the world at the moment it is asked for, while IsAchieved waits for the
    // next check.
    EXPECT_EQ(world.goal->Reason(), "Unknown");
    world.goal->Update(0.3f);  // 0.42 s since that check
    EXPECT_FALSE(world.goal->IsAchieved()) << "the remainder carries over to the next check";
    // 0.12 s left over from the first check, plus 0.3 and 0.1, make 0.52 s, so this update checks.
    world.goal->Update(0.1f);
    EXPECT_TRUE(world.goal->IsAchieved());
    world.environment.DisableDefaultLogicCheckMonsterDeath();
    world.goal->Update(0.5f);
    EXPECT_TRUE(world.goal->IsAchieved()) << "achieved for good";
}

TEST(KillAllEnemyGoal2Test, NeedsADefaultStage) {
    stage_test::StageWorld world;
    dungeon::KillAllEnemyGoal2 goal(world.environment);
    // The goal learns its stage through OnAddedToStage; an update long enough for a check fails
    // without it.
    EXPECT_EQ(ErrorMessageOf([&] { goal.Update(0.5f); }), "stage is null");
    dungeon_test::ScriptedStage other;
    EXPECT_EQ(ErrorMessageOf([&] { goal.OnAddedToStage(other); }), "KillAllEnemyGoal2 needs a DefaultStage");
}

TEST(CountDownToZeroGoalTest, HoldsWhileTimeRemainsCountingFromTheDungeonStart) {
    stage_test::StageWorld world;
    dungeon::CountDownToZeroGoal goal(3.0f, world.environment);
    // These 2 s pass before the goal's first update and still use up its 3 s, leaving 1 s.
    world.environment.Elapse(2.0f);
    goal.Update(0.0f);
    EXPECT_TRUE(goal.IsAchieved());
    world.environment.Elapse(1.0f);
    goal.Update(1.0f);
    EXPECT_TRUE(goal.IsAchieved()) << "exactly 0 left";
    world.environment.Elapse(0.5f);
    goal.Update(0.5f);
    EXPECT_FALSE(goal.IsAchieved());
    EXPECT_EQ(goal.Reason(), "unknown");
}

TEST(CountdownTimerLosingConditionTest, IsMetAtTheFirstUpdateAfterItsSecondsOfStageTime) {
    stage_test::StageWorld world;
    dungeon::CountdownTimerLosingCondition condition(world.environment);
    condition.SetCookies({"60"});
    // The countdown starts at its own first update, so this time costs it nothing.
    world.environment.Elapse(100.0f);  // earlier stages
    int updates = 0;
    // Update comes before Elapse, so update n sees (n - 1) * 0.5 s. Number 121 sees 60 s with 0
    // left, which is not met yet; number 122 sees 60.5 s. The bound of 1000 ends the loop if the
    // condition is never met.
    while (!condition.IsMet() && updates < 1000) {
        condition.Update(0.5f);
        ++updates;
        world.environment.Elapse(0.5f);
    }
    EXPECT_EQ(updates, 122) << "the first update at 0 s, the last at 60.5 s";
    EXPECT_EQ(condition.RemainingSeconds(), -0.5f);
    world.environment.Elapse(10.0f);
    condition.Update(10.0f);
    EXPECT_EQ(condition.RemainingSeconds(), -0.5f) << "stops once met";
}

TEST(HeroDeadLosingConditionTest, IsMetWhileTheHeroIsDead) {
    stage_test::StageWorld world;
    dungeon::HeroDeadLosingCondition condition(world.environment);
    // No update is made: the condition reads the hero's state when asked.
    EXPECT_FALSE(condition.IsMet());
    world.hero.dead = true;
    EXPECT_TRUE(condition.IsMet());
    EXPECT_EQ(ErrorMessageOf([] { dungeon::HeroDeadLosingCondition missing(nullptr); }), "character is null");
}

TEST(GoalCookiesTest, MalformedCookiesFail) {
    stage_test::StageWorld world;
    // Cookies are read by index, and the error names the index missing and how many were given.
    EXPECT_EQ(ErrorMessageOf([&] { dungeon::KillAllEnemyGoal(world.environment).SetCookies({}); }),
              "Cookie 0 is missing (0 given)");
    EXPECT_EQ(ErrorMessageOf([&] { dungeon::KillEnemyOfSpecificIdGoal(world.environment).SetCookies({"1_1_1"}); }),
              "Cookie 1 is missing (1 given)");
    // Type names are matched by case: "Boss" is accepted in the table above, "BOSS" is not. Only
    // the offending text is looked for in the message.
    EXPECT_NE(ErrorMessageOf([&] {
                  dungeon::KillSpecificTypeOfEnemyGoal(world.environment).SetCookies({"BOSS", "1"});
              }).find("BOSS"),
              std::string::npos);
    // A number followed by letters is refused as a whole, not read as 1.
    EXPECT_EQ(ErrorMessageOf([&] { dungeon::CountdownTimerLosingCondition(world.environment).SetCookies({"1min"}); }),
              "Input string was not in a correct format: '1min'");
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST(CountdownTimerLosingConditionTest, AMetCountdownFailsItsStageAgainAfterAReset) {
    stage_test::StageWorld world;
    dungeon::DefaultStage stage(&world.environment);
    stage.AddGoal(std::make_unique<dungeon::KillAllEnemyGoal>(1, world.environment));
    stage.AddLosingCondition(std::make_unique<dungeon::CountdownTimerLosingCondition>(1.0f, world.environment));
    // The updates see 0, 0.5, 1 and 1.5 s. At 1 s there is 0 left, so it is the fourth that fails
    // the stage, and four steps just suffice.
    for (int step = 0; step < 4 && stage.EvaluationResult() == dungeon::StageResult::Undefined; ++step) {
        stage.Update(0.5f);
        world.environment.Elapse(0.5f);
    }
    ASSERT_EQ(stage.EvaluationResult(), dungeon::StageResult::Failed);
    stage.ResetResult();
    // One death is all the goal asks for, so the stage would complete if the expired countdown did
    // not take precedence.
    world.Kill(1);
    stage.Update(0.02f);
    EXPECT_EQ(stage.EvaluationResult(), dungeon::StageResult::Failed) << "the resurrected hero is still out of time";
}

}  // namespace GAME_FILE_LOCAL
