/*
 * Exercises a tutorial group and its stages against a simulated screen, counting frames instead of
 * waiting in real time. The fixture's helpers add stages to one group, and tests call Active,
 * advance frames through world and read back what was shown, hidden or completed. Active picks a
 * stage and runs its start callback at once, the stage shows on the third frame, and completing it
 * may start the next. The on-screen flag lives in the play state and is shared between groups, so
 * tests that loop over several groups or stages must raise or lower it themselves.
 */
#include "features/tutorial/BaseTutorialGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TutorialStageScreenRecorder.h"
#include "core/Service.h"
#include "core/signals/SignalManager.h"
#include "features/tutorial/TutorialSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::DialogTutParameter;
using features::EmptyTutParameter;
using features::NpcRequest;
using features::PointerTutParameter;
using features::TutAnchorObject;
using features::TutDisableWhenComplete;
using features::TutorialNpc;
using features::TutorialStage;

class LessonGroup final : public features::BaseTutorialGroup {
public:
    static constexpr int32_t kId = 42;
    explicit LessonGroup(userdata::MainCharacterData& hero) : BaseTutorialGroup(kId, "Lesson", hero) {}
};

// Members are built in declaration order, so hero exists before group is given a reference to it,
// and world is set up first and torn down last. Tests that need a fresh group for each table row
// build their own LessonGroup.
class BaseTutorialGroupTest : public ::testing::Test {
protected:
    // The line starts in the closing mode ENABLE; inside a run, AddDialog changes it for the lines
    // before the last.
    DialogTutParameter Line(int32_t step) {
        return DialogTutParameter(group, 1, step, NpcRequest(TutorialNpc::Daz), TutDisableWhenComplete::ENABLE);
    }
    // Returns the pointer AddStage hands back, so a test can compare it with CurrentStage or the
    // shown list. The start callback appends the key to started, which makes the moment of
    // starting visible apart from the moment of showing.
    std::shared_ptr<TutorialStage> Stage(TutorialKey key, std::shared_ptr<features::ITutParameter> parameter,
                                         bool required, TutDisableWhenComplete mode = TutDisableWhenComplete::DISABLE,
                                         TutorialStage::ProcessCallback onProcess = nullptr) {
        return group.AddStage(std::make_shared<TutorialStage>(key, std::move(parameter), required,
                                                              [this, key] { started.push_back(key); },
                                                              std::move(onProcess), mode));
    }
    std::shared_ptr<PointerTutParameter> Pointer() {
        return std::make_shared<PointerTutParameter>(TutAnchorObject::BTN_ADVENTURE);
    }

    test_support::TutorialStageWorld world;
    userdata::MainCharacterData hero;
    LessonGroup group{hero};
    std::vector<TutorialKey> started;
};

// AddDialog gives only the last line, stage and line alike, the mode that
// takes the layer away; every line starts the next when it completes.
TEST_F(BaseTutorialGroupTest, ADialogRunHidesTheLayerOnlyAfterItsLastLine) {
    struct Case {
        std::size_t lines;
        // Expected mode of each stage and its line; there must be as many entries as lines, since
        // one loop indexes both.
        std::vector<TutDisableWhenComplete> modes;
    };
    const std::vector<Case> cases = {
        {1, {TutDisableWhenComplete::ENABLE}},
        {3, {TutDisableWhenComplete::DISABLE, TutDisableWhenComplete::DISABLE, TutDisableWhenComplete::ENABLE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        userdata::MainCharacterData owner;
        LessonGroup run(owner);
        // Each line goes in with ENABLE, so the DISABLE expected on the first two of three lines
        // can only come from AddDialog rewriting them.
        std::vector<DialogTutParameter> lines;
        for (std::size_t i = 0; i < c.lines; ++i)
            lines.emplace_back(run, 1, static_cast<int32_t>(i + 1), NpcRequest(TutorialNpc::Mina),
                               TutDisableWhenComplete::ENABLE);
        const auto stages = run.AddDialog(TutorialKey::SHOW_MAIN, lines, true);
        // Has to stop the test on a mismatch, because the loop below indexes stages up to c.lines.
        ASSERT_EQ(stages.size(), c.lines);
        for (std::size_t i = 0; i < c.lines; ++i) {
            EXPECT_EQ(stages[i]->disableWhenComplete, c.modes[i]);
            // Casting to a reference throws std::bad_cast when the parameter is not a dialog line,
            // so a wrong type fails the test.
            const auto& line = dynamic_cast<const DialogTutParameter&>(*stages[i]->parameter);
            EXPECT_EQ(line.disableWhenComplete, c.modes[i]);
            EXPECT_EQ(line.groupID, LessonGroup::kId);
            EXPECT_EQ(line.step, static_cast<int32_t>(i + 1));
            EXPECT_TRUE(stages[i]->isRequired);
            EXPECT_EQ(stages[i]->groupName, "Lesson");
        }
        // The player closing each line in turn walks the whole run.
        world.screen.completeOnShow = true;
        run.Active(TutorialKey::SHOW_MAIN);
        // A line needs three frames to show and completes as it shows, so one line takes 3 frames
        // and three lines take 9. Active was called once, so later lines must be started by the
        // completion before them.
        world.Frames(3 * static_cast<int>(c.lines));
        EXPECT_EQ(world.screen.shown.size(), c.lines);
        EXPECT_TRUE(run.IsComplete());
        EXPECT_FALSE(world.StageOnScreen());
        world.screen.Clear();
    }
}

TEST_F(BaseTutorialGroupTest, AStartedStageShowsThreeFramesLaterWithTheFlagSet) {
    const auto stage = Stage(TutorialKey::SHOW_MAIN, Pointer(), true);
    group.Active(TutorialKey::SHOW_MAIN);
    EXPECT_TRUE(world.StageOnScreen());
    // Starting is immediate: the callback has run, the flag is up and the stage is current before
    // a single frame passes.
    EXPECT_EQ(started, std::vector<TutorialKey>{TutorialKey::SHOW_MAIN});
    EXPECT_EQ(group.CurrentStage(), stage.get());
    world.Frames(2);
    EXPECT_TRUE(world.screen.shown.empty());
    world.Frames(1);
    EXPECT_EQ(world.screen.shown, std::vector<const TutorialStage*>{stage.get()});
    EXPECT_TRUE(world.StageOnScreen());
}

// A scene cleared during the wait: the stage never shows and keys are not
// refused for ever after.
TEST_F(BaseTutorialGroupTest, ASceneClearedBeforeTheStageShowsClearsTheFlag) {
    Stage(TutorialKey::SHOW_MAIN, Pointer(), true);
    group.Active(TutorialKey::SHOW_MAIN);
    world.Frames(1);
    // One of the three waiting frames has passed, so the stage is still pending here. The five
    // frames that follow are more than the two that were left, so a wait that survived would show
    // the stage and fail the test.
    core::KRELCoroutiner::StopAllCoroutine();
    world.Frames(5);
    EXPECT_TRUE(world.screen.shown.empty());
    EXPECT_FALSE(world.StageOnScreen());
}

// An empty parameter gives the player nothing to close, so the stage completes by itself: the
// start callback runs inside Active, the process callback on the third frame. ENABLE makes that
// completion hide the layer once.
TEST_F(BaseTutorialGroupTest, AnEmptyStageRunsItsCallbacksThreeFramesApart) {
    int completions = 0;
    Stage(TutorialKey::DUNGEON_START, std::make_shared<EmptyTutParameter>(), true, TutDisableWhenComplete::ENABLE,
          [&completions](TutorialKey, TutorialStage&) { ++completions; });
    group.Active(TutorialKey::DUNGEON_START);
    EXPECT_EQ(started.size(), 1u);
    world.Frames(2);
    EXPECT_EQ(completions, 0);
    world.Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(group.IsComplete());
    EXPECT_EQ(world.screen.layerHides, 1);
}

// What completing a stage takes away, and whether it is recorded complete.
TEST_F(BaseTutorialGroupTest, CompletingAStageHidesWhatItsModesSayAndRecordsOnlyBlockingStages) {
    // The two hide counts have different sources: the stage's mode decides about the layer, a
    // dialog line's own mode about its view.
    struct Case {
        const char* name;
        std::shared_ptr<features::ITutParameter> parameter;
        TutDisableWhenComplete stageMode;
        int layerHides;
        std::size_t viewHides;
        bool recorded;
    };
    // Keeps the ENABLE set by Line, so completing it closes the dialog view although its stage
    // mode is DISABLE.
    auto lastLine = std::make_shared<DialogTutParameter>(Line(1));
    auto innerLine = std::make_shared<DialogTutParameter>(Line(2));
    innerLine->SetDisableWhenCompleteMode(TutDisableWhenComplete::DISABLE);
    auto hint = Pointer();
    // Without a required touch on its target the pointer is non-blocking: completing its stage
    // still hides the layer but leaves IsComplete false.
    hint->DisableRequireTouchToTarget();
    const std::vector<Case> cases = {
        {"a stage that takes the layer away", Pointer(), TutDisableWhenComplete::ENABLE, 1, 0, true},
        {"a pointer that leaves the layer up", Pointer(), TutDisableWhenComplete::DISABLE, 0, 0, true},
        {"a line that closes the dialog", lastLine, TutDisableWhenComplete::DISABLE, 0, 1, true},
        {"a line in the middle of a run", innerLine, TutDisableWhenComplete::DISABLE, 0, 0, true},
        {"a non-blocking pointer", hint, TutDisableWhenComplete::ENABLE, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.screen.Clear();
        TutorialStage stage(TutorialKey::SHOW_MAIN, c.parameter, true, nullptr, nullptr, c.stageMode);
        // Active was never called, so the flag is raised by hand; otherwise the last check could
        // pass without completion having lowered it.
        app::PlayState()->SetIsInTutorial(true);
        stage.SilenceComplete();
        EXPECT_EQ(world.screen.layerHides, c.layerHides);
        EXPECT_EQ(world.screen.hiddenViews.size(), c.viewHides);
        EXPECT_EQ(stage.IsComplete, c.recorded);
        EXPECT_FALSE(world.StageOnScreen());
    }
}

// Hiding does not follow the DISABLE mode: view and layer both go, and the stage still counts as
// not done.
TEST_F(BaseTutorialGroupTest, HidingAStageTakesItAwayUnrecorded) {
    TutorialStage stage(TutorialKey::SHOW_MAIN, Pointer(), true, nullptr, nullptr, TutDisableWhenComplete::DISABLE);
    app::PlayState()->SetIsInTutorial(true);
    stage.HideTutorial();
    EXPECT_EQ(world.screen.hiddenViews.size(), 1u);
    EXPECT_EQ(world.screen.layerHides, 1);
    EXPECT_FALSE(stage.IsComplete);
    EXPECT_FALSE(world.StageOnScreen());
}

// Which stage Active(key) starts: the first not complete whose predecessor
// in the whole list is optional or complete.
TEST_F(BaseTutorialGroupTest, ActiveStartsTheFirstStageThePredecessorRuleLetsStart) {
    // Stage 0 has the key SHOW_MAIN and stage 1 SHOW_INVENTORY. The second row asks for
    // SHOW_INVENTORY while stage 0 is required and not complete, so expected is -1: CanActiveKey
    // must be false and no stage becomes current. With stage 0 optional, the same request gives
    // index 1.
    struct Case {
        const char* name;
        bool firstRequired;
        bool firstComplete;
        bool secondComplete;
        TutorialKey key;
        int expected;  // index of the stage started, -1 for none
    };
    const std::vector<Case> cases = {
        {"the first stage may always start", true, false, false, TutorialKey::SHOW_MAIN, 0},
        {"a required predecessor not done holds the next back", true, false, false, TutorialKey::SHOW_INVENTORY, -1},
        {"an optional predecessor never holds back", false, false, false, TutorialKey::SHOW_INVENTORY, 1},
        {"a done predecessor lets the next start", true, true, false, TutorialKey::SHOW_INVENTORY, 1},
        {"every stage of the key complete", true, true, true, TutorialKey::SHOW_INVENTORY, -1},
        {"a key without stages", true, false, false, TutorialKey::SHOW_MASTERY, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::MainCharacterData owner;
        LessonGroup run(owner);
        std::vector<std::shared_ptr<TutorialStage>> stages = {
            run.AddStage(std::make_shared<TutorialStage>(TutorialKey::SHOW_MAIN, Pointer(), c.firstRequired, nullptr,
                                                         nullptr, TutDisableWhenComplete::DISABLE)),
            run.AddStage(std::make_shared<TutorialStage>(TutorialKey::SHOW_INVENTORY, Pointer(), true, nullptr, nullptr,
                                                         TutDisableWhenComplete::DISABLE)),
        };
        stages[0]->IsComplete = c.firstComplete;
        stages[1]->IsComplete = c.secondComplete;
        // Asked before Active, because a blocking stage, once started, makes CanActiveKey refuse
        // other keys.
        EXPECT_EQ(run.CanActiveKey(c.key), c.expected >= 0);
        run.Active(c.key);
        EXPECT_EQ(run.CurrentStage(), c.expected >= 0 ? stages[static_cast<std::size_t>(c.expected)].get() : nullptr);
        // The started stage is never completed, so its flag is lowered here; left up, it would
        // make the next row's group refuse its key.
        app::PlayState()->SetIsInTutorial(false);
    }
}

TEST_F(BaseTutorialGroupTest, ABlockingStageStillOnScreenKeepsEveryKeyFromStarting) {
    Stage(TutorialKey::SHOW_MAIN, Pointer(), true);
    const auto optional = Stage(TutorialKey::SHOW_WORLD_MAP, Pointer(), false);
    group.Active(TutorialKey::SHOW_MAIN);
    EXPECT_FALSE(group.CanActiveKey(TutorialKey::SHOW_WORLD_MAP));
    // Active is called although CanActiveKey has just refused the key, so the refusal has to hold
    // inside Active too.
    group.Active(TutorialKey::SHOW_WORLD_MAP);
    EXPECT_NE(group.CurrentStage(), optional.get());
}

// A key is finished only when all its stages are required and complete;
// the group only when every required stage is.
TEST_F(BaseTutorialGroupTest, OptionalAndNonBlockingStagesInTheGroupsCompletion) {
    const auto optional = Stage(TutorialKey::SHOW_MAIN, Pointer(), false);
    auto hint = Pointer();
    hint->DisableRequireTouchToTarget();
    const auto requiredHint = Stage(TutorialKey::SHOW_WORLD_MAP, hint, true);
    // No stage has this key, so nothing is unfinished and the answer is true.
    EXPECT_TRUE(group.HasCompleteStageWithKey(TutorialKey::SHOW_ARENA_JOIN_SEASON_POPUP));
    optional->OnComplete();
    EXPECT_FALSE(group.HasCompleteStageWithKey(TutorialKey::SHOW_MAIN));
    // The key's only stage is complete, so nothing is left to start, even though an optional stage
    // does not make the key count as finished.
    EXPECT_FALSE(group.CanActiveKey(TutorialKey::SHOW_MAIN));
    // Being required does not get a non-blocking stage recorded, so the group stays incomplete
    // after it.
    requiredHint->OnComplete();
    EXPECT_FALSE(requiredHint->IsComplete);
    EXPECT_FALSE(group.IsComplete());
    group.Resset();
    EXPECT_FALSE(optional->IsComplete);
    EXPECT_EQ(group.CurrentStage(), nullptr);
}

// The skip button: a run of lines ending in a pointer completes the lines,
// the last one normally, which starts the pointer.
TEST_F(BaseTutorialGroupTest, SkippingADialogRunLandsOnThePointerAfterIt) {
    std::vector<int32_t> closed;
    const auto lines = group.AddDialog(TutorialKey::SHOW_MAIN, {Line(1), Line(2), Line(3)}, true);
    for (const auto& line : lines)
        line->AddOnProcess([&closed](TutorialKey, TutorialStage& s) {
            closed.push_back(dynamic_cast<const DialogTutParameter&>(*s.parameter).step);
        });
    const auto pointer = Stage(TutorialKey::SHOW_MAIN, Pointer(), true);
    group.Active(TutorialKey::SHOW_MAIN);
    // Brings the first line on screen, so the skip starts in the middle of a running dialog.
    world.Frames(3);
    group.SkipDialog(TutorialKey::SHOW_MAIN);
    for (const auto& line : lines) EXPECT_TRUE(line->IsComplete);
    EXPECT_EQ(closed, std::vector<int32_t>{3});
    EXPECT_TRUE(world.StageOnScreen());
    // The pointer started by that last completion waits its own three frames before it shows.
    world.Frames(3);
    EXPECT_EQ(world.screen.shown.back(), pointer.get());
}

TEST_F(BaseTutorialGroupTest, SkippingARunThatEndsTheGroupCompletesTheLastLineSilently) {
    int callbacks = 0;
    const auto lines = group.AddDialog(TutorialKey::SHOW_MAIN, {Line(1), Line(2)}, true);
    lines.back()->AddOnProcess([&callbacks](TutorialKey, TutorialStage&) { ++callbacks; });
    // No stage follows the run, so there is nothing to start and even the last line completes
    // without its process callback.
    group.SkipDialog(TutorialKey::SHOW_MAIN);
    EXPECT_TRUE(group.IsComplete());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(BaseTutorialGroupTest, CompleteReportsTheGroupWithItsReward) {
    platform::inject::InjectionBinder binder;
    // The manager is reached through the global Service registry, so it must be set before the
    // group reports.
    core::Service::Set(std::make_shared<core::SignalManager>(binder));
    std::vector<std::pair<int32_t, bool>> reported;
    core::Service::Get<core::SignalManager>()->Get<features::CompleteTutorialSignal>()->AddListener(
        [&reported](int32_t id, bool reward) { reported.emplace_back(id, reward); });
    // Calling the delegate directly means the stage need not be started or completed. The report
    // carries the group's id and the reward flag, here (42, true).
    group.CompleteDelegate()(TutorialKey::SHOW_MAIN, *Stage(TutorialKey::SHOW_MAIN, Pointer(), true));
    // Takes the manager out of the registry before binder and the captured list go out of scope.
    core::Service::Unset<core::SignalManager>();
    EXPECT_EQ(reported, (std::vector<std::pair<int32_t, bool>>{{LessonGroup::kId, true}}));
}

}  // namespace GAME_FILE_LOCAL
