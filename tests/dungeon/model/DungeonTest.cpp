/*
 * Steps a dungeon tick by tick with scripted stages and activators and the standard gates, and
 * compares the events it raises. StartUp checks the part counts and arms the first activator,
 * Start begins stage 1, and the updates then clear a stage, open its gate and move on once the
 * activator fires, each in a tick of its own. Each log line begins with its tick number, so the
 * expected texts fix timing as well as order. Further tests cover results, refused set-ups, wave
 * events and sealed gates.
 */
#include "dungeon/model/Dungeon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/core/LogCapture.h"
#include "dungeon/model/DefaultGate.h"
#include "dungeon/model/ModelComponents.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/Environment.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::Dungeon;
using dungeon::DungeonResult;
using dungeon_test::ScriptedActivator;
using dungeon_test::ScriptedStage;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// A dungeon of n stages with the standard gates between them and scripted
// stages and activators; the environment holds the gate objects.
struct ModelRig {
    // completeOnUpdate gives, per stage, the update in which it completes; stages beyond the end
    // of the list use 1. A 0 keeps a stage running until the test sets its result by hand.
    explicit ModelRig(int stageCount, std::vector<int> completeOnUpdate = {}, int activatorFiresOnUpdate = 1) {
        for (int i = 0; i < stageCount; ++i) {
            const int completes = i < static_cast<int>(completeOnUpdate.size()) ? completeOnUpdate[i] : 1;
            auto stage = std::make_unique<ScriptedStage>(completes);
            // The raw pointer is taken before the move, because the dungeon owns the stage
            // afterwards. The pointers stay valid as long as the dungeon does; gates and
            // activators below follow the same pattern.
            stages.push_back(stage.get());
            dungeon.AddStage(std::move(stage));
        }
        // Gates and activators stand between stages, so there is one fewer of each: three stages
        // get gates 1 and 2 at x 10 and 20, a single stage gets none.
        for (int gateId = 1; gateId < stageCount; ++gateId) {
            environment.AddGateObject(gateId, 10.0f * static_cast<float>(gateId));
            auto gate = std::make_unique<dungeon::DefaultGate>(gateId, environment);
            gates.push_back(gate.get());
            dungeon.AddGate(std::move(gate));
            auto activator = std::make_unique<ScriptedActivator>(activatorFiresOnUpdate);
            activators.push_back(activator.get());
            dungeon.AddStageActivator(std::move(activator));
        }
    }

    void StartAndTick(int ticks) {
        // StartUp has to come before Start, which throws on a dungeon that was not set up. Both
        // run at tick 0, so the first stage's start is logged with 0.
        dungeon.StartUp();
        dungeon.Start();
        Tick(ticks);
    }
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Raised before the update, so events from the first update carry tick 1.
            ++log.tick;
            dungeon.Update(0.02f);
        }
    }

    // The order is needed: gates inside the dungeon use the environment, and the log is built on
    // the dungeon. Destruction runs in reverse, so each goes before what it depends on.
    dungeon_test::SceneEnvironment environment;
    Dungeon dungeon;
    dungeon_test::DungeonEventLog log{dungeon};
    std::vector<ScriptedStage*> stages;
    std::vector<dungeon::DefaultGate*> gates;
    std::vector<ScriptedActivator*> activators;
};

struct TimelineCase {
    int stageCount;
    std::vector<int> completeOnUpdate;
    int ticks;
    std::vector<std::string> events;
};

class DungeonTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

// Each stage completes in its first update, each activator fires in its
// first update: clear at T, gate open at T+1, next stage at T+2.
TEST_P(DungeonTimelineTest, RaisesStageAndGateEventsInTheirTicks) {
    const TimelineCase& c = GetParam();
    ModelRig rig(c.stageCount, c.completeOnUpdate);
    rig.StartAndTick(c.ticks);
    // Compares the whole log, so an extra event fails the test just as a missing one does.
    EXPECT_THAT(rig.log.lines, ElementsAreArray(c.events));
    EXPECT_EQ(rig.dungeon.Result(), DungeonResult::Completed);
}

// In the last case stage 1 completes in its second update: clear at 2, gate open at 3, stage 1
// ends and stage 2 starts at 4. The final stage raises Clear but no End, and the spare ticks after
// it show that nothing more follows.
INSTANTIATE_TEST_SUITE_P(
    StageCounts, DungeonTimelineTest,
    ::testing::Values(
        TimelineCase{1, {1}, 3, {"0 stage 1 Start", "1 stage 1 Clear"}},
        TimelineCase{2, {1, 1}, 6, {"0 stage 1 Start", "1 stage 1 Clear", "2 gate 1 Opened", "3 stage 1 End",
                                    "3 stage 2 Start", "4 stage 2 Clear"}},
        TimelineCase{3, {2, 1, 1}, 10, {"0 stage 1 Start", "2 stage 1 Clear", "3 gate 1 Opened", "4 stage 1 End",
                                        "4 stage 2 Start", "5 stage 2 Clear", "6 gate 2 Opened", "7 stage 2 End",
                                        "7 stage 3 Start", "8 stage 3 Clear"}}));

TEST(DungeonTransitionTest, TheActivatorIsTickedOnlyOnceItsGateIsOpen) {
    // The activator fires in its second update, which stretches the wait: clear at tick 1, gate
    // open at 2, first activator update at 3, move at 4.
    ModelRig rig(2, {1, 0}, 2);
    rig.StartAndTick(2);
    EXPECT_EQ(rig.activators[0]->updates, 0);
    EXPECT_TRUE(rig.gates[0]->IsOpened());
    rig.Tick(1);
    EXPECT_EQ(rig.activators[0]->updates, 1);
    EXPECT_EQ(rig.dungeon.CurrentStageOrder(), 1);
    rig.Tick(1);
    EXPECT_EQ(rig.dungeon.CurrentStageOrder(), 2);
    // A sealed gate refuses to close, so the closing has to be started before the seal is set.
    // Sealing does not stop a closing already under way.
    EXPECT_TRUE(rig.gates[0]->IsSealed());
    EXPECT_TRUE(rig.gates[0]->IsClosing());
    rig.Tick(1);
    EXPECT_TRUE(rig.gates[0]->IsClosed()) << "the sealed gate's component finishes its closing";
}

TEST(DungeonTransitionTest, ActivatorsAreArmedOneAfterAnotherAndTheLastStaysInTheComponents) {
    ModelRig rig(3, {1, 1, 0});
    rig.dungeon.StartUp();
    EXPECT_EQ(rig.activators[0]->activations, 1);
    // Only the first activator is armed by StartUp; the second has to wait until stage 2 begins.
    EXPECT_EQ(rig.activators[1]->activations, 0);
    rig.dungeon.Start();
    // The third tick moves to stage 2, which disarms the first activator and arms the second.
    rig.Tick(3);
    EXPECT_EQ(rig.activators[0]->deactivations, 1);
    EXPECT_EQ(rig.activators[1]->activations, 1);
    rig.Tick(3);
    EXPECT_EQ(rig.dungeon.CurrentStageOrder(), 3);
    // No activator follows the second one, so nothing replaces it and it is never disarmed.
    EXPECT_EQ(rig.activators[1]->deactivations, 0);
    int activatorComponents = 0;
    int gateComponents = 0;
    for (auto* component : rig.dungeon.Components()) {
        // The cast gives null for other component types, and the comparison adds 1 for a match and
        // 0 otherwise.
        activatorComponents += dynamic_cast<dungeon::StageActivatorComponent*>(component) != nullptr;
        gateComponents += dynamic_cast<dungeon::GateComponent*>(component) != nullptr;
    }
    // One activator component and two gate components: a replaced activator leaves the list, while
    // the gates stay so that they can finish closing.
    EXPECT_EQ(activatorComponents, 1);
    EXPECT_EQ(gateComponents, 2);
    const auto components = rig.dungeon.Components();
    EXPECT_NE(dynamic_cast<dungeon::StageComponent*>(components.back()), nullptr)
        << "the new stage's component follows the gate components";
}

TEST(DungeonTransitionTest, TheNewStageIsSteppedFromTheTickAfterItStarts) {
    ModelRig rig(2, {1, 0});
    rig.StartAndTick(3);
    EXPECT_EQ(rig.dungeon.CurrentStageOrder(), 2);
    // Stage 2 starts during tick 3, but its first step comes in tick 4. Stage 1 was stepped in
    // ticks 1 to 3 and not after the move.
    EXPECT_EQ(rig.stages[1]->updates, 0);
    EXPECT_EQ(rig.stages[0]->updates, 3) << "the cleared stage keeps its component until the move";
    rig.Tick(1);
    EXPECT_EQ(rig.stages[1]->updates, 1);
    EXPECT_EQ(rig.stages[0]->updates, 3);
}

TEST(DungeonResultTest, AFailedStageFailsTheRunWithoutAnEventAndARestartPlaysItOn) {
    ModelRig rig(2, {0, 0});
    rig.StartAndTick(1);
    // Set between ticks, so the dungeon notices the failure when it next evaluates the stage, in
    // tick 2.
    rig.stages[0]->result = dungeon::StageResult::Failed;
    rig.Tick(1);
    EXPECT_EQ(rig.dungeon.Result(), DungeonResult::Failed);
    EXPECT_THAT(rig.log.lines, ElementsAre("0 stage 1 Start"));
    rig.Tick(2);
    // Ticks 3 and 4 still reach the stage although the run has failed, which brings its count to
    // 4.
    EXPECT_EQ(rig.stages[0]->updates, 4) << "components still tick after a result";

    // Also clears the result kept by the current stage. Otherwise the stage would still report
    // Failed when play goes on.
    rig.dungeon.ResetResult();
    EXPECT_EQ(rig.stages[0]->EvaluationResult(), dungeon::StageResult::Undefined);
    rig.dungeon.Restart();
    EXPECT_EQ(rig.dungeon.Result(), DungeonResult::Undefined);
    rig.stages[0]->result = dungeon::StageResult::Completed;
    rig.Tick(1);
    // The restart is logged with tick 4 because no update ran in between. Stage 1 is not started
    // again, it plays on and clears in tick 5.
    EXPECT_THAT(rig.log.lines, ElementsAre("0 stage 1 Start", "4 dungeon Restart", "5 stage 1 Clear"));
    EXPECT_EQ(rig.dungeon.CurrentStageOrder(), 1);
}

TEST(DungeonResultTest, AStoppedDungeonDoesNotTick) {
    ModelRig rig(1, {0});
    rig.StartAndTick(2);
    rig.dungeon.Stop();
    rig.Tick(3);
    // The three ticks after Stop do not reach the stage, so the count stays at the two from
    // before.
    EXPECT_EQ(rig.stages[0]->updates, 2);
    EXPECT_FALSE(rig.dungeon.IsStarted());
}

TEST(DungeonResultTest, ASecondStartUpIsRefusedAndArmsNothingMore) {
    ModelRig rig(2);
    rig.dungeon.StartUp();
    EXPECT_EQ(dungeon_test::ErrorMessageOf([&] { rig.dungeon.StartUp(); }), "Dungeon is already set up");
    // The refused call must leave the first set-up as it was: still one component, and the
    // activator armed once.
    EXPECT_EQ(rig.dungeon.Components().size(), 1u);
    EXPECT_EQ(rig.activators[0]->activations, 1);
}

TEST(DungeonResultTest, ADungeonThatWasNotStartedDoesNotTick) {
    ModelRig rig(1);
    rig.dungeon.StartUp();
    // StartUp alone is not enough: until Start is called, updates pass without stepping the stage.
    rig.Tick(2);
    EXPECT_EQ(rig.stages[0]->updates, 0);
    EXPECT_EQ(rig.dungeon.Result(), DungeonResult::Undefined);
}

struct StartUpCase {
    int stages;
    int gates;
    int activators;
    std::string message;
};

class DungeonStartUpTest : public ::testing::TestWithParam<StartUpCase> {};

// Builds the parts separately because ModelRig can only make matching lists.
TEST_P(DungeonStartUpTest, RefusesListsThatDoNotMakeADungeon) {
    const StartUpCase& c = GetParam();
    dungeon_test::SceneEnvironment environment;
    Dungeon dungeon;
    for (int i = 0; i < c.stages; ++i) dungeon.AddStage(std::make_unique<ScriptedStage>());
    // Ids start at 1, and each gate needs its object in the environment first, or its constructor
    // would throw before StartUp is tested.
    for (int i = 1; i <= c.gates; ++i) {
        environment.AddGateObject(i, 0.0f);
        dungeon.AddGate(std::make_unique<dungeon::DefaultGate>(i, environment));
    }
    for (int i = 0; i < c.activators; ++i) dungeon.AddStageActivator(std::make_unique<ScriptedActivator>());
    try {
        dungeon.StartUp();
        FAIL() << "StartUp accepted the lists";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
    // The refusal has to stick: after a failed StartUp, Start must throw too instead of running a
    // half-built dungeon.
    EXPECT_THROW(dungeon.Start(), std::exception) << "a refused dungeon does not start";
    EXPECT_EQ(dungeon.Components().size(), 0u) << "a refused set-up arms nothing";
}

// Gates and activators must each number one less than the stages. With 3 stages, 2 gates pass but
// 3 activators do not, and a single stage allows no gate at all.
INSTANTIATE_TEST_SUITE_P(
    Messages, DungeonStartUpTest,
    ::testing::Values(StartUpCase{0, 0, 0, "Stages list is empty. Let's config somes beforehand"},
                      StartUpCase{2, 0, 1, "Stage count '2' mismatches gate count '0'"},
                      StartUpCase{2, 1, 0, "Stage count '2' mismatches stage activator count '0'"},
                      StartUpCase{3, 2, 3, "Stage count '3' mismatches stage activator count '3'"},
                      StartUpCase{1, 1, 0, "Stage count '1' mismatches gate count '1'"}));

TEST(DungeonAddTest, NullPartsAreRefusedWithTheirNames) {
    Dungeon dungeon;
    // A generic lambda, so each call below can pass its own lambda type.
    const auto message = [](auto call) { return dungeon_test::ErrorMessageOf(call); };
    EXPECT_EQ(message([&] { dungeon.AddComponent(nullptr); }), "component is null");
    EXPECT_EQ(message([&] { dungeon.AddStage(nullptr); }), "stage is null");
    EXPECT_EQ(message([&] { dungeon.AddGate(nullptr); }), "gate is null");
    EXPECT_EQ(message([&] { dungeon.AddStageActivator(nullptr); }), "stageActivator is null");
}

TEST(DungeonWaveTest, WavesOfTheActiveStageCarryTheStageOrder) {
    ModelRig rig(2, {0, 0});
    rig.StartAndTick(1);
    rig.stages[0]->AnnounceWave(1);
    rig.stages[1]->AnnounceWave(7);
    // The line reads tick, then stage order, then wave: wave 1 of stage 1 in tick 1. Wave 7 came
    // from stage 2, which was not active yet, and leaves no line.
    EXPECT_THAT(rig.log.lines, ElementsAre("0 stage 1 Start", "1 wave 1 1 Start"))
        << "only the active stage is listened to";
    rig.stages[0]->result = dungeon::StageResult::Completed;
    // Three ticks finish the move: clear at 2, gate open at 3, stage 2 starts at 4. From then on
    // its waves are reported with stage order 2.
    rig.Tick(3);
    rig.stages[0]->AnnounceWave(2);
    rig.stages[1]->AnnounceWave(1);
    EXPECT_EQ(rig.log.lines.back(), "4 wave 2 1 Start");
}

TEST(DungeonWaveTest, AThrowingWaveListenerIsLoggedAndTheTickGoesOn) {
    // Added next to the listener the rig's log already has, so one listener fails while the other
    // keeps recording.
    ModelRig rig(2, {0, 0});
    rig.dungeon.ListenToStageWaveCycle(
        [](int32_t, int32_t, dungeon::WaveCycle) { throw std::runtime_error("listener broke"); });
    test_support::LogCapture capture;
    rig.StartAndTick(1);
    // The exception is caught before it reaches the stage that announced the wave; it ends up in
    // the log instead.
    EXPECT_NO_THROW(rig.stages[0]->AnnounceWave(1));
    EXPECT_TRUE(capture.HasError("listener broke\n"));
    rig.stages[0]->result = dungeon::StageResult::Completed;
    rig.Tick(1);
    EXPECT_EQ(rig.log.lines.back(), "2 stage 1 Clear");
}

TEST(GateSealTest, ASealedGateRefusesToOpenOrClose) {
    dungeon_test::SceneEnvironment environment;
    environment.AddGateObject(4, 0.0f);
    dungeon::DefaultGate gate(4, environment);
    // A new gate starts closed, so both refusals below can be checked against an unchanged state
    // at the end.
    gate.Seal();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { gate.Open(); }, "Gate is sealed, cannot open"},
        {[&] { gate.Close(); }, "Gate is sealed, cannot close"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            // Records the failure and lets the loop go on, so both calls are tried even if the
            // first is accepted.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    EXPECT_TRUE(gate.IsClosed());
}

TEST(DungeonTextTest, ListsItsStagesGatesAndActivators) {
    ModelRig rig(2);
    const std::string text = rig.dungeon.ToString();
    // Each stage is listed on its own tab-indented line with a trailing comma and space; two
    // stages bring one gate.
    EXPECT_THAT(text, HasSubstr("\tScriptedStage, \n\tScriptedStage, \n"));
    EXPECT_THAT(text, HasSubstr("gates: 1"));
}

}  // namespace GAME_FILE_LOCAL
