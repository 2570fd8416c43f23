/*
 * Steps a stage by hand with scripted goals, conditions, challenges and triggers and checks what
 * it updates, announces and decides. The scripted challenges append to a log that the test owns,
 * and a wave listener can write to the same one, so the order of events can be compared as text.
 * Where a test needs a part after handing it over, it keeps a raw pointer, valid as long as the
 * stage that owns the part. Further tests cover the counter that gathers updates into steps and
 * the challenge that runs a start trigger before its main trigger.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dungeon/stage/DefaultChallenge.h"
#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::DefaultStage;
using dungeon::StageResult;
using dungeon_test::ErrorMessageOf;

struct ChallengeSpec {
    // -1 puts a challenge outside the waves; 0 and above make it part of one.
    int32_t waveOrder;
    // Updates until finished.
    int finishAfter;
};

struct WaveCase {
    const char* name;
    std::vector<ChallengeSpec> challenges;
    // Per stage step: the challenges updated ("c{index}@{wave order}") and
    // the waves announced ("wave{position}"), in the order they happened.
    std::vector<std::string> steps;
};

// Writes "wave{position}" to a log at each wave announced.
struct WaveRecorder {
    // Appends to the log owned by RunWaves, the same one the challenges write to, so an
    // announcement lands between the updates at the place where it happened.
    void Heard(int32_t position, dungeon::WaveCycle) { log.push_back("wave" + std::to_string(position)); }
    std::vector<std::string>& log;
};

struct ThrowingWaveListener {
    void Heard(int32_t, dungeon::WaveCycle) { throw std::runtime_error("listener broke"); }
};

// The events of each step of a stage of scripted challenges.
std::vector<std::string> RunWaves(const std::vector<ChallengeSpec>& specs, std::size_t stepCount) {
    // Challenge names come from the position in the specs, not from the wave order, so "c0" can
    // run after "c1".
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    std::vector<std::string> log;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        stage.AddChallenge(specs[i].waveOrder, std::make_unique<stage_test::ScriptedChallenge>(
                                                   "c" + std::to_string(i), specs[i].finishAfter, log));
    }
    WaveRecorder recorder{log};
    stage.ListenToWaveCycle({&recorder, &WaveRecorder::Heard});
    std::vector<std::string> steps;
    for (std::size_t step = 0; step < stepCount; ++step) {
        // Emptied, not replaced: the challenges and the recorder refer to this very vector.
        // Clearing it leaves only the events of the coming step.
        log.clear();
        stage.Update(0.02f);
        std::string line;
        // Joins the events with single spaces; a step without events yields an empty string, as
        // the case without challenges expects twice.
        for (const auto& event : log) line += (line.empty() ? "" : " ") + event;
        steps.push_back(line);
    }
    return steps;
}

class DefaultStageWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(DefaultStageWaveTest, RunsTheWavesOneAfterTheOther) {
    const WaveCase& c = GetParam();
    EXPECT_EQ(RunWaves(c.challenges, c.steps.size()), c.steps);
}

// Wave positions count from 1 and are not the wave orders: the only wave of order 5 is announced
// as "wave1". In the out-of-order case c1 finishes in step 1, so wave 2 is announced in that step,
// but its challenge c0 is first updated in step 2. Challenges of the current wave are updated even
// when finished: c0 in step 2 of the two-wave case, while c1 still needs that update. The last
// wave keeps being updated too, as c2 is in steps 3 and 4.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultStageWaveTest,
                         ::testing::Values(WaveCase{"OutsideWavesOnlyRunEveryStepAndAnnounceNothing",
                                                    {{-1, 1}, {-1, 3}},
                                                    {"c0@-1 c1@-1", "c0@-1 c1@-1", "c0@-1 c1@-1"}},
                                           // The first wave is announced in the first step, after its challenges
                                           // were updated once; the next one once both of wave 0 are finished;
                                           // the last one finishing announces nothing.
                                           WaveCase{"TwoChallengesInWaveZeroThenWaveOne",
                                                    {{0, 1}, {0, 2}, {1, 1}},
                                                    {"c0@0 c1@0 wave1", "c0@0 c1@0 wave2", "c2@1", "c2@1"}},
                                           WaveCase{"OutOfOrderWavesRunByAscendingOrder",
                                                    {{2, 1}, {1, 1}, {3, 1}},
                                                    {"c1@1 wave1 wave2", "c0@2 wave3", "c2@3", "c2@3"}},
                                           WaveCase{"OutsideChallengesRunBesideTheWaves",
                                                    {{5, 2}, {-1, 9}},
                                                    {"c1@-1 c0@5 wave1", "c1@-1 c0@5"}},
                                           WaveCase{"AStageWithoutChallengesDoesNothing", {}, {"", ""}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResultCase {
    const char* name;
    std::vector<bool> goals;
    std::vector<bool> conditions;
    StageResult expected;
};

class DefaultStageResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DefaultStageResultTest, DecidesOnItsGoalsAndConditions) {
    const ResultCase& c = GetParam();
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    for (bool achieved : c.goals) stage.AddGoal(std::make_unique<stage_test::FlagGoal>(achieved));
    for (bool met : c.conditions) stage.AddLosingCondition(std::make_unique<stage_test::FlagCondition>(met));
    // Runs past the first step, so Undefined means still undecided after three updates, not merely
    // not evaluated yet.
    for (int step = 0; step < 3; ++step) stage.Update(0.02f);
    EXPECT_EQ(stage.EvaluationResult(), c.expected);
}

// Conditions take precedence over goals: one met condition out of two fails a stage whose goals
// are all achieved. An empty goal list does not count as all achieved; such a stage stays
// Undefined until a condition fails it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultStageResultTest,
    ::testing::Values(ResultCase{"AllGoalsAchieved", {true, true}, {false}, StageResult::Completed},
                      ResultCase{"AConditionMetWinsOverAchievedGoals", {true}, {false, true}, StageResult::Failed},
                      ResultCase{"OneGoalMissing", {true, false}, {}, StageResult::Undefined},
                      ResultCase{"NoGoalsNeverCompletes", {}, {false}, StageResult::Undefined},
                      ResultCase{"NoGoalsStillFails", {}, {true}, StageResult::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultStageTest, ADecidedStageIsFrozenUntilItsResultIsReset) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    auto goal = std::make_unique<stage_test::FlagGoal>(true);
    // Taken before the move, which leaves goal empty; the stage owns the object from then on.
    auto* held = goal.get();
    stage.AddGoal(std::move(goal));
    std::vector<std::string> log;
    stage.AddChallenge(-1, std::make_unique<stage_test::ScriptedChallenge>("c", 0, log));

    stage.Update(0.02f);
    ASSERT_EQ(stage.EvaluationResult(), StageResult::Completed);
    // The first step decided the stage, so this one is skipped whole: the goal and the challenge,
    // although it lies outside the waves, both stay at one update.
    stage.Update(0.02f);
    EXPECT_EQ(held->updates, 1);
    EXPECT_EQ(log.size(), 1u);

    stage.ResetResult();
    EXPECT_EQ(stage.EvaluationResult(), StageResult::Undefined);
    // Withdrawn so that the next step does not complete the stage again at once.
    held->achieved = false;
    stage.Update(0.02f);
    EXPECT_EQ(held->updates, 2) << "a reset stage resumes where it stood";
    EXPECT_EQ(log.size(), 2u);
    // The reset keeps the goal in place; it is not added, and so not told its stage, a second
    // time.
    EXPECT_EQ(held->addedToStage, 1);
}

TEST(DefaultStageTest, AWaveListenerErrorIsLoggedAndTheStepGoesOn) {
    test_support::LogCapture logs;
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    stage.AddGoal(std::make_unique<stage_test::FlagGoal>(true));
    std::vector<std::string> log;
    stage.AddChallenge(0, std::make_unique<stage_test::ScriptedChallenge>("c", 1, log));
    ThrowingWaveListener listener;
    stage.ListenToWaveCycle({&listener, &ThrowingWaveListener::Heard});

    // The wave is announced and the listener throws inside this step. The goal is achieved from
    // the start, so a Completed result shows that the throw did not cost the step its evaluation.
    stage.Update(0.02f);
    EXPECT_TRUE(logs.HasError("listener broke"));
    EXPECT_EQ(stage.EvaluationResult(), StageResult::Completed);
}

TEST(DefaultStageTest, AnUnlistenedListenerHearsNoMoreWaves) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    std::vector<std::string> log;
    stage.AddChallenge(0, std::make_unique<stage_test::ScriptedChallenge>("a", 2, log));
    stage.AddChallenge(1, std::make_unique<stage_test::ScriptedChallenge>("b", 1, log));
    struct Listener {
        void Heard(int32_t position, dungeon::WaveCycle) { positions.push_back(position); }
        std::vector<int32_t> positions;
    } listener;
    // Kept in a variable so that unlistening passes the same object and method as listening did.
    const dungeon::Stage::WaveListener delegate(&listener, &Listener::Heard);
    stage.ListenToWaveCycle(delegate);
    // An empty listener is accepted, and the step below announces a wave without failing on it.
    stage.ListenToWaveCycle({});
    stage.Update(0.02f);
    stage.UnlistenToWaveCycle(delegate);
    // Challenge a needs two updates, so this step finishes the first wave and would announce
    // position 2 to a listener still attached.
    stage.Update(0.02f);
    EXPECT_EQ(listener.positions, (std::vector<int32_t>{1}));
}

TEST(DefaultStageTest, GoalsAreToldTheirStageAndEveryPartIsUpdatedWithTheStepTime) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    auto goal = std::make_unique<stage_test::FlagGoal>(false);
    auto* held = goal.get();
    stage.AddGoal(std::move(goal));
    EXPECT_EQ(held->addedToStage, 1);
    stage.Update(0.25f);
    stage.Update(0.5f);
    // 0.25 and 0.5 have exact binary values, so the floats can be compared for equality.
    EXPECT_EQ(held->times, (std::vector<float>{0.25f, 0.5f}));
}

TEST(DefaultStageTest, AllChallengesFinishedCountsTheOnesOutsideWavesToo) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    EXPECT_TRUE(stage.IsAllChallengesFinished());
    std::vector<std::string> log;
    stage.AddChallenge(0, std::make_unique<stage_test::ScriptedChallenge>("a", 1, log));
    stage.AddChallenge(-1, std::make_unique<stage_test::ScriptedChallenge>("b", 2, log));
    stage.Update(0.02f);
    // After one update a is finished, but b, which lies outside the waves, needs two and holds the
    // answer back.
    EXPECT_FALSE(stage.IsAllChallengesFinished());
    stage.Update(0.02f);
    EXPECT_TRUE(stage.IsAllChallengesFinished());
    EXPECT_TRUE(DefaultStage::IsWaveOrderUnaffectedByWaveLogic(-1));
    EXPECT_FALSE(DefaultStage::IsWaveOrderUnaffectedByWaveLogic(0));
}

TEST(DefaultStageTest, MissingPartsFailAtOnce) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    // Null parts are refused in the constructor or the Add call, so the error shows where the part
    // was left out and not in a later update. The message names the parameter.
    EXPECT_EQ(ErrorMessageOf([] { DefaultStage missing(nullptr); }), "environment is null");
    EXPECT_EQ(ErrorMessageOf([&] { stage.AddGoal(nullptr); }), "goal is null");
    EXPECT_EQ(ErrorMessageOf([&] { stage.AddLosingCondition(nullptr); }), "losingCondition is null");
    EXPECT_EQ(ErrorMessageOf([&] { stage.AddChallenge(0, nullptr); }), "challenge is null");
    EXPECT_EQ(ErrorMessageOf(
                  [] { dungeon::DefaultChallenge c(nullptr, std::make_unique<stage_test::ScriptedTrigger>("m", 0)); }),
              "startTrigger is null");
    EXPECT_EQ(ErrorMessageOf(
                  [] { dungeon::DefaultChallenge c(std::make_unique<stage_test::ScriptedTrigger>("s", 0), nullptr); }),
              "mainTrigger is null");
}

struct CounterCase {
    int32_t rate;
    // Per update: the step's time, or -1 when the update is no step.
    std::vector<float> steps;
};

TEST(DefaultStageUpdateCounterTest, CountsUpdatesIntoStepsOfItsRate) {
    // Rate 2 makes every second update a step and hands it the time gathered since the last one:
    // 0.1 + 0.2 gives 0.3 at the second update, and the third starts a new sum. Rates 1 and -1
    // turn each update into a step with its own time; rate 0 lets none through.
    const std::vector<CounterCase> cases{
        {1, {0.1f, 0.2f, 0.3f}},
        {2, {-1.0f, 0.3f, -1.0f}},
        {-1, {0.1f, 0.2f, 0.3f}},
        {0, {-1.0f, -1.0f, -1.0f}},
    };
    for (const CounterCase& c : cases) {
        DefaultStage::UpdateCounter counter(c.rate);
        std::vector<float> steps;
        for (float dt : {0.1f, 0.2f, 0.3f})
            steps.push_back(counter.Update(dt) ? counter.PreviousAccumulatedDt() : -1.0f);
        EXPECT_EQ(steps, c.steps) << "rate " << c.rate;
    }
}

TEST(DefaultChallengeTest, RunsItsMainTriggerFromTheUpdateAfterItsStartTriggerFinished) {
    auto start = std::make_unique<stage_test::ScriptedTrigger>("start", 2);
    auto main = std::make_unique<stage_test::ScriptedTrigger>("main", 1);
    auto* startHeld = start.get();
    auto* mainHeld = main.get();
    dungeon::DefaultChallenge challenge(std::move(start), std::move(main));

    // One reason is read before the first update, so the list ends up with four entries for three
    // updates.
    std::vector<std::string> reasons{challenge.UnfinishedReason()};
    std::vector<std::pair<int, int>> updates;
    for (int step = 0; step < 3; ++step) {
        challenge.Update(0.02f, 1);
        updates.emplace_back(startHeld->updates, mainHeld->updates);
        reasons.push_back(challenge.UnfinishedReason());
    }
    // The start trigger finishes in the second update, but the main trigger stays untouched until
    // the third, so the two do not share an update. The reason already switches to the main
    // trigger after the second.
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(reasons, (std::vector<std::string>{"start waits", "start waits", "main waits", "Unknown"}));
    EXPECT_TRUE(challenge.IsFinished());
}

TEST(DefaultStageTest, DescribesItsPartsOneALine) {
    stage_test::StageWorld world;
    DefaultStage stage(&world.environment);
    stage.AddGoal(std::make_unique<stage_test::FlagGoal>(false));
    stage.AddChallenge(
        0, std::make_unique<dungeon::DefaultChallenge>(std::make_unique<stage_test::ScriptedTrigger>("s", 0),
                                                       std::make_unique<stage_test::ScriptedTrigger>("m", 0)));
    // Nested parts are indented deeper: goal and challenge by one tab, the triggers of the
    // challenge by three. The scripted parts supply no text of their own, hence the placeholder.
    EXPECT_EQ(stage.ToString(),
              "DefaultStage:\n\tGoal: (no description)\n\tChallenge: DefaultChallenge: \n\t\t\tstartTrigger: (no "
              "description)\n\t\t\tmainTrigger: (no description)");
}

}  // namespace GAME_FILE_LOCAL
