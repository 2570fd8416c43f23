/*
 * Tests the commands at both ends of a battle: the opening, the win, the failure and the loss by
 * time-out. A shared rig wires blackboard, signals, time scale and a stepped routine runner
 * together and writes what happens into one event list, so that most tests compare an exact order
 * of events. The win and failure commands finish within Execute. The time-out and the opening
 * start routines, which then move on as the tests tick the runner. Stopping those routines
 * halfway, as a scene clear does, must leave normal speed behind and must not report a loss or a
 * finished opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/commands/DungeonFailedCmd.h"
#include "skills/assembly/SkillComponentLookup.h"
#include "dungeon/commands/DungeonLoseByTimeCmd.h"
#include "dungeon/commands/DungeonPrepareCmd.h"
#include "dungeon/commands/DungeonWinCommand.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/engine/Camera.h"
#include "config/stats/EntityAbilities.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/resources/QueuedAssetStore.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/DungeonDoubles.h"
#include "support/dungeon/RunEndWorld.h"
#include "support/skills/FighterEntityWorld.h"

namespace GAME_FILE_LOCAL {

using Keys = dungeon::DungeonService::Keys;

// Hands the moment the win logic runs to the test, whose callback can look at the rig's state
// right then.
class RecordingWinLogic final : public dungeon::IOnBattleWinLogic {
public:
    explicit RecordingWinLogic(std::function<void()> onRun) : onRun(std::move(onRun)) {}
    void OnExcute() override { onRun(); }
    std::function<void()> onRun;
};

// A mode whose win logic and start effect the test scripts.
class EndingMode final : public dungeon::IBattleModeLogic {
public:
    explicit EndingMode(dungeon_test::ScriptedBattleMode& base) : base(base) {}
    void OnStartLoadScene() override {}
    void MapBindingContext(platform::inject::InjectionBinder&, platform::inject::CommandBinder&) override {}
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override { return nullptr; }
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t, int32_t, int32_t, config::ConfigManager&) override {
        return nullptr;
    }
    int32_t CurrentlyEnterDungeonId() override { return 1; }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return base.CurrentlyEnterDungeonInfo(); }
    bool FindDungeonInfo(int32_t, const config::IDungeonInfo*&) override { return false; }
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }
    const config::Stage& GetStageInfo(int32_t id) override { return base.GetStageInfo(id); }
    dungeon::IOnBattleLoseLogic& OnDungeonLoseLogic() override { return base.OnDungeonLoseLogic(); }
    // Dereferenced without a check, so a test that wins has to set winLogic before executing the
    // command.
    dungeon::IOnBattleWinLogic& OnDungeonWinLogic() override { return *winLogic; }
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { return base.GetDungeonInterfaceLogic(); }
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override {
        return base.EquippedEquipmentVisualInfo();
    }
    // Shared with the caller, and null until a test sets an opening.
    std::shared_ptr<dungeon::IDungeonStartLogic> GetDungeonStartLogic() override { return startLogic; }
    bool IsCanResurrection() override { return true; }
    void SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&, const battle::HealthComponent&) override {}
    int32_t KeyRequire() override { return 0; }
    const userdata::MainCharacterData& MainCharacterData() override { return base.MainCharacterData(); }
    void ConsumeBoostItem(userdata::BoostItemType type) override { base.ConsumeBoostItem(type); }
    void SetControllerLayoutId(int32_t layoutId) override { base.SetControllerLayoutId(layoutId); }
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

    // Held by reference: the scripted mode has to outlive this one, so the rig declares it first.
    dungeon_test::ScriptedBattleMode& base;
    std::unique_ptr<RecordingWinLogic> winLogic;
    std::shared_ptr<dungeon::IDungeonStartLogic> startLogic;
};

// An opening of a number of frames that writes down what it sees each frame.
class FramesOpening final : public dungeon::IDungeonStartLogic {
public:
    FramesOpening(int frames, std::function<void()> eachFrame) : frames(frames), eachFrame(std::move(eachFrame)) {}
    platform::engine::Routine EffectPrepare(platform::inject::InjectionBinder&) override { return Play(frames, eachFrame); }
    void OnDungeonStart() override {}

private:
    // Static and taking its arguments by value, so the suspended routine owns its copies and does
    // not reach back into the opening object.
    static platform::engine::Routine Play(int frames, std::function<void()> eachFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            eachFrame();
            // The callback comes before the wait, so an opening of 3 frames looks three times and
            // ends after the third wait.
            co_await platform::engine::WaitFrames{1};
        }
    }
    int frames;
    std::function<void()> eachFrame;
};

// One battle's end over a stage that never settles, with the signals the
// end commands send.
class RunEndRig : public dungeon_test::RunEndWorld {
public:
    // The base class, with its board, is complete before the members below are built; the binder
    // goes onto the board in the body, when it exists too.
    RunEndRig() : RunEndWorld(std::make_unique<dungeon_test::ScriptedStage>(1000)) {
        board.SetInjectionBinder(binder);
        disableInputAndAi.AddListener([this](bool off) { events.push_back(off ? "input and AI off" : "input and AI on"); });
        // Connects the scale requests to the runner's clock, so a command's slow motion really
        // slows the routines that wait in game time.
        scaleGameTime.AddListener([this](float scale) { routines.time.SetTimeScale(scale); });
        lose.AddListener([this](battle::DungeonLoseReason reason) {
            events.push_back(reason == battle::DungeonLoseReason::OutOfTime ? "lose: out of time" : "lose: death");
        });
    }

    dungeon_test::StandingCharacter character;
    platform::inject::InjectionBinder binder;
    test_support::SteppedRoutineRunner routines;
    core::ScaleGameTimeSignal scaleGameTime;
    // Sends its scale through the signal above it, which therefore has to be built first.
    dungeon::TimeScaleRequests timeScale{scaleGameTime};
    dungeon::DisableInputAndAISignal disableInputAndAi;
    dungeon::LoseBattleSignal lose;
    dungeon_test::ScriptedBattleMode baseMode;
    EndingMode mode{baseMode};
    std::vector<std::string> events;
};

TEST(DungeonWinCommandTest, TheDungeonStopsAndTheRunEndsBeforeTheWinLogicRuns) {
    RunEndRig rig;
    // The entry is composed when the win logic runs, not after Execute, so it records what had
    // already been done by then.
    rig.mode.winLogic = std::make_unique<RecordingWinLogic>([&rig] {
        rig.events.push_back("win logic, " + rig.DungeonState() +
                             (rig.record->IsDungeonEnd() ? ", run ended" : ", run going on"));
    });
    dungeon::DungeonWinCommand({&rig.mode, &rig.board, &rig.disableInputAndAi}).Execute();
    // The order is the point: input and AI go off first, and by the time of the win logic the
    // dungeon is stopped and the run is marked as ended.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"input and AI off", "win logic, dungeon off, run ended"}));
}

TEST(DungeonWinCommandTest, AClearedBlackboardIsNamedInsteadOfRunningTheWinLogic) {
    RunEndRig rig;
    rig.mode.winLogic = std::make_unique<RecordingWinLogic>([&rig] { rig.events.push_back("win logic"); });
    // Takes away the entries the win command needs from the board.
    rig.board.Clear();
    EXPECT_THROW(dungeon::DungeonWinCommand({&rig.mode, &rig.board, &rig.disableInputAndAi}).Execute(),
                 core::NullReferenceError);
    // The command throws before its first effect: even the signal that turns input and AI off has
    // not been sent.
    EXPECT_TRUE(rig.events.empty());
}

// The hero's health decides: above zero the run was lost to the clock, while zero health or a
// missing hero leads to the death signal.
TEST(DungeonFailedCmdTest, ALivingHeroRanOutOfTimeADeadOrMissingOneGoesToTheDeathSequence) {
    struct Case {
        const char* name;
        std::optional<float> heroHealth;  // none: no hero on the blackboard
        const char* expected;
    };
    for (const Case& c : {Case{"alive", 30.0f, "time out"}, Case{"dead", 0.0f, "death"},
                          Case{"no hero", std::nullopt, "death"}}) {
        SCOPED_TRACE(c.name);
        RunEndRig rig;
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene{registry};
        // A real camera in a scene, so the test can see that the command switches it off.
        auto& cameraObject = scene.CreateObject("UI_Camera1");
        auto& camera = cameraObject.AddComponent<platform::engine::Camera>();
        dungeon::MainCharacterDeathSignal death;
        dungeon::DungeonLoseByTimeSignal timeOut;
        death.AddListener([&] { rig.events.push_back("death"); });
        timeOut.AddListener([&] { rig.events.push_back("time out"); });
        if (c.heroHealth) {
            rig.health->SetCurHealth(*c.heroHealth);
        } else {
            // The entry stays on the board with a null hero, which the command has to treat like a
            // dead one.
            rig.board.SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, nullptr);
        }

        dungeon::DungeonFailedCmd({&camera, &rig.board, &rig.disableInputAndAi, &death, &timeOut}).Execute();

        EXPECT_FALSE(camera.Enabled());
        // Exactly one of the two signals may follow, and not before input and AI are off.
        EXPECT_EQ(rig.events, (std::vector<std::string>{"input and AI off", c.expected}));
    }
}

// With the default settings the lose logic starts about 2.33 s of real time
// after the time-out: 0.4 s of game time at 0.3, then 1 s at normal speed.
TEST(DungeonLoseByTimeCmdTest, TheTimeOutEndingRunsInRealTimeAndEndsAtNormalSpeedWithoutADeath) {
    struct Case {
        const char* name;
        dungeon::DungeonLoseByTimeEffectEditor settings;
        int expectedFrame;  // 20 ms frames of real time until the lose signal
    };
    // Slow motion stretches real time: 0.4 s at 0.3 takes 1.33 s, and 1 s more gives 2.33 s, or
    // 117 frames of 20 ms. In the second row 1 s at 0.5 takes 2 s, and 0.5 s more gives 2.5 s, or
    // 125 frames.
    const std::vector<Case> cases{
        {"initial values", {}, 117},
        {"tuned: half speed for 1 s, 0.5 s after", {0.5f, 1.0f, 0.5f}, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunEndRig rig;
        // The settings are passed as a function that the command calls, not as a value.
        dungeon::DungeonLoseByTimeCmd::Services services{&rig.lose, &rig.board, &rig.timeScale, &rig.routines,
                                                          [&c] { return c.settings; }};
        // The command is a temporary and is gone after this statement, so the routine it started
        // must not depend on it.
        dungeon::DungeonLoseByTimeCmd(services).Execute();
        EXPECT_EQ(rig.DungeonState(), "dungeon off");
        // Dungeon and speed change within Execute, before the first tick.
        EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), c.settings.SCALE_TIME);
        int frame = 0;
        // The cap of 400 frames turns a lose signal that never comes into a failed check instead
        // of an endless loop.
        while (rig.events.empty() && frame < 400) {
            rig.routines.Tick();
            ++frame;
        }
        // Two frames of slack allow for waits that end on a frame boundary.
        EXPECT_NEAR(frame, c.expectedFrame, 2);
        EXPECT_EQ(rig.events, std::vector<std::string>{"lose: out of time"});
        EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), 1.0f);
        EXPECT_EQ(rig.heroDeaths.deaths, 0) << "a time-out is no death";
    }
}

TEST(DungeonLoseByTimeEffectEditorTest, TheShippedToolObjectsFieldsReplaceTheInitialValues) {
    struct Case {
        const char* name;
        const char* tool;  // the template's text; null: no template
        float scale, duration, delay;
        bool logged;
    };
    // A field the tool leaves out keeps its initial value, as the delay of 1 s does in the tuned
    // row. A template without the wanted component counts as no tool: initial values and a logged
    // error.
    const std::vector<Case> cases{
        {"no template", nullptr, 0.3f, 0.4f, 1.0f, true},
        {"tuned", R"({"components": [{"type": "DungeonLoseByTimeEffectEditor", "SCALE_TIME": 0.5, "SCALE_TIME_DURATION": 2}]})",
         0.5f, 2.0f, 1.0f, false},
        {"another component only", R"({"components": [{"type": "Timer", "duration": 3}]})", 0.3f, 0.4f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::QueuedAssetStore assets;
        // With no text nothing is added to the store, so the load itself finds no template.
        if (c.tool) {
            assets.Add(platform::engine::SceneTemplate::Parse(std::string(dungeon::DungeonLoseByTimeEffectEditor::RESOURCE_PATH), c.tool)
                           .Value());
        }
        dungeon_test::SynchronousResources resources(assets);
        test_support::LogCapture log;
        const auto settings = dungeon::DungeonLoseByTimeEffectEditor::Load(resources);
        EXPECT_FLOAT_EQ(settings.SCALE_TIME, c.scale);
        EXPECT_FLOAT_EQ(settings.SCALE_TIME_DURATION, c.duration);
        EXPECT_FLOAT_EQ(settings.DELAY_AFTER_RESUME_SCALE, c.delay);
        // Compared in both directions: the message must appear in the fallback rows and must be
        // absent when the tool was found.
        EXPECT_EQ(log.HasError("No DungeonLoseByTimeEffectEditor at 'Config/Prefabs/DungeonLoseByTimeEffectEditor': "
                               "the time-out plays its initial values"),
                  c.logged);
    }
}

TEST(DungeonLoseByTimeCmdTest, ASceneClearDuringTheSlowMotionGivesNormalSpeedBackAndNoLoss) {
    RunEndRig rig;
    // The empty settings function makes the command use its initial values, hence the 0.3 checked
    // below.
    dungeon::DungeonLoseByTimeCmd({&rig.lose, &rig.board, &rig.timeScale, &rig.routines, {}}).Execute();
    // Ten frames are 0.2 s of real time but just 0.06 s of the 0.4 s of slowed game time, so the
    // stop falls inside the slow motion.
    for (int frame = 0; frame < 10; ++frame) rig.routines.Tick();
    EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), 0.3f);

    rig.routines.scheduler.StopAllStoppable();
    // 300 frames are 6 s, far beyond the 2.33 s after which an undisturbed ending reports its
    // loss.
    for (int frame = 0; frame < 300; ++frame) rig.routines.Tick();

    // The routine never reached its own return to normal speed, so giving the scale back has to
    // work when it is stopped as well.
    EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), 1.0f);
    EXPECT_TRUE(rig.events.empty());
}

TEST(DungeonPrepareCmdTest, TheBattleHoldsStillThroughTheOpeningAndIsOnAgainBeforeFinish) {
    RunEndRig rig;
    battle::FrameCounter frame;
    const skills::SkillComponentLookup lookup;
    // Registered in the rig's world, where the command finds it and switches its enableUpdate; the
    // reference lets the test watch that flag.
    auto& input = rig.world.SystemManager().SetSystem(std::make_unique<battle::UniversalInputSystem>(frame, lookup),
                                                     core::GameLoopType::Update, 11);
    std::vector<std::string> seen;
    rig.mode.startLogic = std::make_shared<FramesOpening>(3, [&] {
        // Runs in each frame of the opening and notes whether the dungeon or the input has come on
        // too early.
        seen.push_back(rig.DungeonState() + (input.enableUpdate ? ", input on" : ", input off"));
    });
    dungeon::DungeonPrepareCmd({&rig.mode, &rig.board, &rig.disableInputAndAi, &rig.routines, &rig.binder})
        .Execute([&] { rig.events.push_back("finish, " + rig.DungeonState() + (input.enableUpdate ? ", input on" : "")); });
    // Five ticks cover the three frames of the opening and what the command does after it.
    for (int frame = 0; frame < 5; ++frame) rig.routines.Tick();

    // Exactly three entries, one for each frame, with dungeon and input off in all of them.
    EXPECT_EQ(seen, std::vector<std::string>(3, "dungeon off, input off"));
    // Finish comes last and finds the dungeon and the input system on, so whatever it starts can
    // rely on a running battle.
    EXPECT_EQ(rig.events,
              (std::vector<std::string>{"input and AI off", "input and AI on", "finish, dungeon on, input on"}));
}

TEST(DungeonPrepareCmdTest, ASceneClearDuringTheOpeningLeavesFinishUnrun) {
    RunEndRig rig;
    // Long enough that the stop after a single tick lands in the middle of the opening.
    rig.mode.startLogic = std::make_shared<FramesOpening>(30, [] {});
    bool finished = false;
    dungeon::DungeonPrepareCmd({&rig.mode, &rig.board, &rig.disableInputAndAi, &rig.routines, &rig.binder})
        .Execute([&] { finished = true; });
    rig.routines.Tick();
    rig.routines.scheduler.StopAllStoppable();
    // Forty more ticks would have carried an opening of 30 frames to its end, so a finish that was
    // merely late would show up here.
    for (int frame = 0; frame < 40; ++frame) rig.routines.Tick();
    EXPECT_FALSE(finished);
    // Stopping the opening does not start the battle either: the dungeon stays as the command left
    // it.
    EXPECT_EQ(rig.DungeonState(), "dungeon off");
}

}  // namespace GAME_FILE_LOCAL
