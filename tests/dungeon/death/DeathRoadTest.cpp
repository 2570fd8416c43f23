/*
 * Runs the commands that lead from the hero's death to a resurrection or a lost run, and checks
 * the signals, time scale, dungeon state, analytics and health they leave behind. A rig wires them
 * together: a death turns the mask and the dungeon off and starts slow motion, and later the check
 * signal runs the real check command, which answers with an offer or a loss. The listeners write
 * to one shared list, so comparing it also checks the order. Routines advance when a test ticks
 * the runner, which separates what a command does at once from what it does in later frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/commands/CheckDungeonCanResurrectionCmd.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/death/LoseBattleCmd.h"
#include "dungeon/death/MainCharacterDeathCmd.h"
#include "dungeon/death/MainCharacterResurrectionSuccessCmd.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/DungeonDoubles.h"
#include "support/dungeon/RunEndWorld.h"
#include "support/dungeon/UnusedBattleMode.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Keys = dungeon::DungeonService::Keys;
using Reason = battle::DungeonLoseReason;
using Events = std::vector<std::string>;

// Calls back at the moment the lose logic runs, so a test can look at the rig's state just then;
// the metric and the tables are ignored.
class RecordingLoseLogic final : public dungeon::IOnBattleLoseLogic {
public:
    explicit RecordingLoseLogic(std::function<void(Reason)> onRun) : onRun(std::move(onRun)) {}
    void OnExcute(dungeon::Metric&, config::ConfigManager&, Reason reason) override { onRun(reason); }
    std::function<void(Reason)> onRun;
};

// The mode's kind, whether it allows a resurrection, its lose logic and its
// hero.
class DeathMode final : public dungeon_test::UnusedBattleMode {
public:
    config::BattleMode BattleMode() override { return mode; }
    bool IsCanResurrection() override { return canResurrection; }
    // Only the LoseBattleCmd test sets loseLogic. The other tests can leave it null because the
    // rig's lose signal just records the reason and does not run the lose command.
    dungeon::IOnBattleLoseLogic& OnDungeonLoseLogic() override {
        core::NotNullReference::Check(loseLogic.get(), "loseLogic");
        return *loseLogic;
    }
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }

    config::BattleMode mode = config::BattleMode::Adventure;
    bool canResurrection = true;
    std::unique_ptr<RecordingLoseLogic> loseLogic;
    userdata::MainCharacterData hero;
};

// A failing run: a world with the dungeon's system, a dungeon whose one stage
// fails on its first tick, the run's record, a hero of 100 health that hears
// its death, the popup camera, and the death road's commands wired as the
// battle scene binds them. What the signals carry is written to `events`.
class DeathRig : public dungeon_test::RunEndWorld {
public:
    DeathRig() : RunEndWorld(std::make_unique<dungeon_test::ScriptedStage>(1, dungeon::StageResult::Failed)) {
        // The attacker's id is what the analytics test expects to find at the end of its "death by
        // 7_1" entries.
        health->LastAttacker = "7_1";
        hero->AddComponent(battle::CharacterInputComponent());
        status = &hero->AddComponent(battle::CharacterStatusComponent());
        // The board holds a plain pointer to the rig's dungeon, through which the commands given
        // this board can reach it.
        board.SetEntry<dungeon::Dungeon*>(Keys::DUNGEON_MONITOR, &dungeonModel);
        camera = &scene.CreateObject("UI_Camera1").AddComponent<platform::engine::Camera>();

        // Feeds the requested scale back into the runner's clock. Without it slow motion would not
        // stretch the waits, and the frame counts expected below would come out too low.
        scaleGameTime.AddListener([this](float scale) { routines.time.SetTimeScale(scale); });
        mask.AddListener([this](bool on) { events.push_back(on ? "mask on" : "mask off"); });
        disableInputAndAi.AddListener([this](bool off) { events.push_back(off ? "input and AI off" : "input and AI on"); });
        healthShown.AddListener([this](float fraction) { events.push_back("health " + std::to_string(fraction)); });
        // Runs the real command in place of a recorder, so one check ends in "resurrection
        // offered" or in a "lose" entry, depending on the mode and on the run's record.
        check.AddListener([this] {
            dungeon::CheckDungeonCanResurrectionCmd({&offer, &lose, &mode, &board}).Execute();
        });
        offer.AddListener([this] { events.push_back("resurrection offered"); });
        lose.AddListener([this](Reason reason) {
            events.push_back(reason == Reason::OutOfTime ? "lose: out of time" : "lose: death");
        });
    }

    // Built anew for each death, so a test has to change settings, mode or metric before it calls
    // Die.
    dungeon::MainCharacterDeathCmd::Services DeathServices() {
        return {&check, &mask, &board, &timeScale, &routines, &mode, &metric, &routines.time, settings};
    }
    dungeon::MainCharacterResurrectionSuccessCmd::Services ResurrectionServices() {
        dungeon::MainCharacterResurrectionSuccessCmd::Services services;
        services.disableInputAndAiSignal = &disableInputAndAi;
        services.setEnableWarningMaskSignal = &mask;
        services.updateMainCharacterHealthSignal = &healthShown;
        services.board = &board;
        services.routines = &routines;
        services.battleModeLogic = &mode;
        services.popupCamera = camera;
        return services;
    }

    // The hero falls as the failure command leaves it: dead, the stage
    // failed, the popup camera off.
    void Fall() {
        // Health and status are set by hand because no damage is dealt here. The single dungeon
        // update then lets the scripted stage report its failure, and the camera is switched off
        // so that a later test can see it come back on.
        health->SetCurHealth(0.0f);
        status->ChangeStatus(std::make_unique<battle::DeathStatus>(battle::DeathReason::Normally));
        dungeonModel.Update(0.02f);
        camera->SetEnabled(false);
    }
    void Die() {
        Fall();
        dungeon::MainCharacterDeathCmd(DeathServices()).Execute();
    }
    // Ticks until an event arrives or the frames run out; the frames ticked.
    int TickUntilAnEvent(int limit = 400) {
        const std::size_t before = events.size();
        int frame = 0;
        while (events.size() == before && frame < limit) {
            routines.Tick();
            ++frame;
        }
        return frame;
    }

    test_support::SteppedRoutineRunner routines;
    core::ScaleGameTimeSignal scaleGameTime;
    // Built from scaleGameTime, so it has to stay declared after it; scene depends on registry in
    // the same way.
    dungeon::TimeScaleRequests timeScale{scaleGameTime};
    dungeon::CheckDungeonCanResurrectionSignal check;
    dungeon::ShowdDungeonResurrectionPopupSignal offer;
    dungeon::SetEnableWarningMaskSignal mask;
    dungeon::DisableInputAndAISignal disableInputAndAi;
    dungeon::UpdateMainCharacterHealthSignal healthShown;
    dungeon::LoseBattleSignal lose;
    dungeon_test::RecordingMetric metric;
    // Empty unless a test sets it; the slow motion test is the one that does, and the others run
    // the death command with the empty function.
    std::function<dungeon::CharacterDeathEffectEditor()> settings;
    DeathMode mode;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Camera* camera = nullptr;
    Events events;
    battle::CharacterStatusComponent* status = nullptr;
};

// With the default settings the offer comes about 2.33 s of real time after
// the death: 0.4 s of game time at 0.3, then 1 s at normal speed.
TEST(MainCharacterDeathCmdTest, TheDeathSlowsTheGameStopsTheDungeonAndThenAsksForAResurrection) {
    struct Case {
        const char* name;
        dungeon::CharacterDeathEffectEditor settings;
        int expectedFrame;  // 20 ms frames of real time until the offer
    };
    // The wait is the slow part divided by its scale plus the part at normal speed. Initial
    // values: 0.4 / 0.3 is 1.33 s or about 67 frames, plus 50 frames for 1 s, gives 117. Tuned: 1
    // / 0.5 is 2 s or 100 frames, plus 25 for 0.5 s, gives 125.
    const std::vector<Case> cases{
        {"initial values", {}, 117},
        {"tuned: half speed for 1 s, 0.5 s after", {0.5f, 1.0f, 0.5f}, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathRig rig;
        rig.settings = [&c] { return c.settings; };
        rig.Die();

        // No frame has been ticked yet, so the mask, the stopped dungeon, the reported death and
        // the slow motion all come from Execute itself.
        EXPECT_EQ(rig.events, Events{"mask off"});
        EXPECT_EQ(rig.DungeonState(), "dungeon off");
        EXPECT_EQ(rig.heroDeaths.deaths, 1);
        EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), c.settings.SCALE_TIME);

        // Two frames of tolerance absorb the rounding where a wait ends between two frames.
        EXPECT_NEAR(rig.TickUntilAnEvent(), c.expectedFrame, 2);
        EXPECT_EQ(rig.events, (Events{"mask off", "resurrection offered"}));
        EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), 1.0f);
        EXPECT_EQ(rig.DungeonState(), "dungeon off") << "the dungeon waits for the player's choice";
    }
}

TEST(MainCharacterDeathCmdTest, ASceneClearDuringTheSlowMotionGivesNormalSpeedBackAndAsksNothing) {
    DeathRig rig;
    rig.Die();
    // Ten frames are 0.2 s of real time, or 0.06 s of game time if the scale is 0.3, so the clear
    // falls well inside the 0.4 s of slow motion.
    for (int frame = 0; frame < 10; ++frame) rig.routines.Tick();
    rig.routines.scheduler.StopAllStoppable();
    // 300 frames are 6 s, far beyond the 117 or so after which an undisturbed death would have
    // made its offer.
    for (int frame = 0; frame < 300; ++frame) rig.routines.Tick();
    EXPECT_FLOAT_EQ(rig.routines.time.TimeScale(), 1.0f);
    EXPECT_EQ(rig.events, Events{"mask off"});
}

TEST(MainCharacterDeathCmdTest, TheOfferDependsOnTheModeAndTheRunsOneResurrection) {
    struct Case {
        const char* name;
        bool modeAllows;
        bool resurrectedBefore;
        const char* expected;
    };
    for (const Case& c : {Case{"first death", true, false, "resurrection offered"},
                          Case{"second death", true, true, "lose: death"},
                          Case{"mode without resurrection", false, false, "lose: death"}}) {
        SCOPED_TRACE(c.name);
        DeathRig rig;
        rig.mode.canResurrection = c.modeAllows;
        // Uses up the run's one resurrection by the real route: die, wait for the offer,
        // resurrect. The 30 extra frames let the part that waits for the next frame finish, and
        // clearing the events leaves only the second death to compare.
        if (c.resurrectedBefore) {
            rig.Die();
            rig.TickUntilAnEvent();
            dungeon::MainCharacterResurrectionSuccessCmd(rig.ResurrectionServices()).Execute();
            for (int frame = 0; frame < 30; ++frame) rig.routines.Tick();
            rig.events.clear();
        }
        rig.Die();
        rig.TickUntilAnEvent();
        EXPECT_EQ(rig.events, (Events{"mask off", c.expected}));
    }
}

TEST(MainCharacterDeathCmdTest, TheDeathGoesToAnalyticsByModeWithTheLastAttacker) {
    struct Case {
        config::BattleMode mode;
        bool adventureDeathTracked;
        Events expected;
    };
    // The tracking flag matters in adventure alone: a tower death is reported with the flag on or
    // off, and an arena death is not reported even with it on.
    const std::vector<Case> cases{
        {config::BattleMode::Adventure, true, {"adventure death by 7_1"}},
        {config::BattleMode::Adventure, false, {}},
        {config::BattleMode::BloodyTower, false, {"tower death by 7_1"}},
        {config::BattleMode::BloodyTower, true, {"tower death by 7_1"}},
        {config::BattleMode::Arena, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.adventureDeathTracked ? " tracked" : ""));
        DeathRig rig;
        rig.mode.mode = c.mode;
        rig.metric.trackingDeathInDungeon = c.adventureDeathTracked;
        rig.Die();
        // Checked without a tick, so the report has to be made while the death command executes
        // and not after the slow motion.
        EXPECT_EQ(rig.metric.events, c.expected);
        if (c.mode == config::BattleMode::Adventure) {
            EXPECT_FALSE(rig.metric.trackingDeathInDungeon) << "a death ends the tracking of the time to it";
        }
    }
}

TEST(MainCharacterResurrectionSuccessCmdTest, TheHeroStandsUpAtOnceAndTheStageGoesOnFromTheNextFrame) {
    DeathRig rig;
    rig.Die();
    rig.TickUntilAnEvent();
    rig.events.clear();
    ASSERT_EQ(rig.dungeonModel.Result(), dungeon::DungeonResult::Failed);
    // An hour passed to the death status in one update must not end it; only the resurrection may
    // bring the hero out of it.
    rig.status->CurStatus->Update(3600.0f);
    EXPECT_FALSE(rig.status->CurStatus->IsExit()) << "the body stays down while the player chooses";

    dungeon::MainCharacterResurrectionSuccessCmd(rig.ResurrectionServices()).Execute();

    // The first half happens inside Execute: mask, full health (a fraction of 1), the spent
    // resurrection and the default status. Dungeon and camera must still be off here.
    EXPECT_EQ(rig.events, (Events{"mask on", "health " + std::to_string(1.0f)}));
    EXPECT_FLOAT_EQ(rig.health->CurHealth(), rig.health->MaxHealth());
    EXPECT_FALSE(rig.record->CanResurrection()) << "one resurrection per run";
    EXPECT_EQ(rig.status->CurStatus->CharacterStatus(), battle::Status::Default) << "the death is over";
    EXPECT_EQ(rig.DungeonState(), "dungeon off");
    EXPECT_FALSE(rig.camera->Enabled());

    // One frame brings the second half: input and AI, the dungeon and the popup camera come back,
    // and the failed result is reset to Undefined.
    rig.routines.Tick();

    EXPECT_EQ(rig.events, (Events{"mask on", "health " + std::to_string(1.0f), "input and AI on"}));
    EXPECT_EQ(rig.DungeonState(), "dungeon on");
    EXPECT_EQ(rig.dungeonModel.Result(), dungeon::DungeonResult::Undefined) << "the failed stage goes on";
    EXPECT_TRUE(rig.camera->Enabled());
}

TEST(MainCharacterResurrectionSuccessCmdTest, OnlyMovableGroundedNonBossMonstersWithinReachArePushedAway) {
    using Cmd = dungeon::MainCharacterResurrectionSuccessCmd;
    struct Case {
        const char* name;
        // After x the fields are movable, clamped to the ground and boss, as the last three rows
        // show; rows that give x alone rely on defaults that allow a push.
        Cmd::KnockBackCandidate monster;  // the hero stands at x = 10
        bool pushed;
        int32_t direction;  // the hero's side as the monster sees it
        float distance, duration;
    };
    const std::vector<Case> cases{
        {"right next to the hero, on its right", {10.01f}, true, -1, 2.49f, 0.399f},
        {"one unit to the left", {9.0f}, true, 1, 1.5f, 0.3f},
        {"at the edge of the reach", {12.0f}, true, -1, 0.5f, 0.2f},
        {"just out of reach", {12.01f}, false, 0, 0, 0},
        {"at the hero's x", {10.0f}, false, 0, 0, 0},
        {"a boss", {11.0f, true, true, true}, false, 0, 0, 0},
        {"immovable", {11.0f, false, true, false}, false, 0, 0, 0},
        {"not clamped to the ground", {11.0f, true, false, false}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start values that no pushed row expects, so a direction left unwritten would show up as
        // 7.
        float distanceX = -1.0f;
        int32_t direction = 7;
        const bool qualifies = Cmd::IsAvailableToKnockBack(10.0f, c.monster, distanceX, direction);
        // Both conditions are needed for a push. A monster at the hero's own x has a gap of 0 and
        // so no side to be pushed to, whatever the first check returns.
        const bool pushed = qualifies && distanceX > 0.0f;
        EXPECT_EQ(pushed, c.pushed);
        if (!c.pushed) continue;
        EXPECT_EQ(direction, c.direction);
        // The expected values follow the gap between hero and monster: distance is 2.5 minus the
        // gap, duration 0.4 minus a tenth of it. A gap of 1 gives 1.5 and 0.3; at the reach of 2,
        // which still counts, it gives 0.5 and 0.2.
        const Cmd::KnockBackPush push = Cmd::PushAt(distanceX);
        EXPECT_NEAR(push.distance, c.distance, 1e-3f);
        EXPECT_NEAR(push.duration, c.duration, 1e-3f);
    }
}

TEST(LoseBattleCmdTest, TheBattleFreezesAndTheRunEndsBeforeTheModesLoseLogicGetsTheReason) {
    for (const Reason reason : {Reason::MainCharacterDeath, Reason::OutOfTime}) {
        SCOPED_TRACE(static_cast<int>(reason));
        DeathRig rig;
        // The text is put together while the logic runs, so "dungeon off" and "run ended" prove
        // that both were done before the call. Checking them after Execute would not show the
        // order.
        rig.mode.loseLogic = std::make_unique<RecordingLoseLogic>([&rig](Reason given) {
            rig.events.push_back(std::string("lose logic: ") + (given == Reason::OutOfTime ? "out of time" : "death") +
                                 ", " + rig.DungeonState() + (rig.record->IsDungeonEnd() ? ", run ended" : ""));
        });
        // The command is run directly, without a death before it, so the events hold nothing but
        // its own effects.
        dungeon::LoseBattleCmd({&rig.disableInputAndAi, &rig.board, &rig.mode, &rig.metric, rig.configs.get()})
            .Execute(reason);
        const std::string expected =
            std::string("lose logic: ") + (reason == Reason::OutOfTime ? "out of time" : "death") + ", dungeon off, run ended";
        EXPECT_EQ(rig.events, (Events{"input and AI off", expected}));
    }
}

}  // namespace GAME_FILE_LOCAL
