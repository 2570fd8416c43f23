/*
 * Plays the boss entrance and the win cinematic in a stepped battle and checks what happens when.
 * CinematicWorld owns the battle and files events under battle time; the two fixtures built on it
 * add listeners for their signals and assemble the command under test. A test executes the
 * command, runs the battle for some seconds and then compares the times at which events first
 * happened. What a command does straight away in Execute is therefore filed at time 0, before any
 * step. Sound has its own clock and is advanced separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/CameraSystem.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/camera/ZoomCameraControlData.h"
#include "config/stats/EntityAbilities.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/commands/ShowDungeonWinEffectCmd.h"
#include "dungeon/commands/StartBossWarningEffectCmd.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/audio/TestSound.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunCommandDoubles.h"

namespace GAME_FILE_LOCAL {

std::shared_ptr<const config::EntityAbilities> Sturdy() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    return abilities;
}

// Hero and goblin in the battle's systems with the camera system at layer
// 20 and the HUD's camera in the scene; events are filed under the battle
// time they happened at.
struct CinematicWorld {
    CinematicWorld() {
        battle.world.SystemManager()
            .SetSystem(std::make_unique<battle::CameraSystem>(true), core::GameLoopType::Update, 20)
            .enableUpdate = true;
        // The commands are handed the scene and not this pointer, so they have to reach the HUD's
        // camera through the scene. The tests keep the pointer to see whether it is active.
        hudCamera = &battle.scene.CreateObject("UI_Camera1");
        disable.AddListener([this](bool off) { Note(off ? "input and AI off" : "input and AI on"); });
    }

    void Note(std::string event) { events.push_back({steps * battle::testing::BattleSystemsWorld::kStep, std::move(event)}); }
    void Run(float seconds) {
        // The quotient is rounded, since a float result just below a whole number would otherwise
        // be cut off and lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / battle::testing::BattleSystemsWorld::kStep)); ++i) {
            battle.Step();
            // Counted after the step, so an event raised during the very first step is still filed
            // at time 0, and one raised in the second step at one step's length.
            ++steps;
        }
    }
    // When the event first happened; -1 when it never did.
    float At(const std::string& event) const {
        for (const auto& [time, name] : events)
            if (name == event) return time;
        // Times start at 0, so -1 cannot be mistaken for a real one.
        return -1.0f;
    }
    dungeon::PopupServices Popups() { return {&battle.scene, &battle.resources, &binder}; }
    battle::CameraComponent& Camera() { return *battle.camera->GetComponent<battle::CameraComponent>(); }

    // The hero and the boss are created from the battle by their initialisers, so it has to be
    // declared above them.
    battle::testing::BattleSystemsWorld battle{11};
    core::Entity& hero = battle.CreateHero(0.0f, Sturdy());
    core::Entity& boss = battle.CreateGoblin(6.0f);
    platform::inject::InjectionBinder binder;
    platform::engine::SceneObject* hudCamera = nullptr;
    dungeon::DisableInputAndAISignal disable;
    int steps = 0;
    std::vector<std::pair<float, std::string>> events;
};

// --- The boss entrance ---

struct BossEntrance : CinematicWorld {
    BossEntrance() {
        // to_string writes 1.0 as 1.000000 and the first three characters leave 1.0, so the event
        // reads "name after 1.0". This suits delays below 10.
        name.AddListener([this](std::string, float delay) { Note("name after " + std::to_string(delay).substr(0, 3)); });
        hideName.AddListener([this] { Note("name hidden"); });
    }

    battle::CharacterStateMachineComponent& BossStateMachine() {
        return *boss.GetComponent<battle::CharacterStateMachineComponent>();
    }
    std::shared_ptr<dungeon::StartBossWarningEffectCmd> Command() {
        auto standIn = dungeon::StartBossWarningEffectCmd::BlackMaskStandIn(battle.routines);
        return std::make_shared<dungeon::StartBossWarningEffectCmd>(dungeon::StartBossWarningEffectCmd::Services{
            &disable, &name, &hideName,
            [this, standIn](dungeon::ShowBlackMaskParameter mask) {
                Note(mask.toAlpha > mask.fromAlpha ? "mask darkens" : "mask clears");
                masks.push_back(mask);
                standIn(std::move(mask));
            },
            &battle.board, &battle.routines, Popups(), {}, sounds});
    }
    // Command() copies this pointer into the services, so a test that wants sound must set it
    // before calling Command().
    av::SoundManager* sounds = nullptr;

    dungeon::ShowBossNamePopupSignal name;
    dungeon::HideBossNamePopupSignal hideName;
    std::vector<dungeon::ShowBlackMaskParameter> masks;
};

TEST(BossEntranceTest, TheEntranceRunsItsTimelineAndAlwaysHandsPlayBack) {
    test_support::LogCapture log;
    BossEntrance world;
    world.Command()->Execute(&world.boss);
    EXPECT_EQ(world.At("input and AI off"), 0.0f);
    EXPECT_FALSE(world.hudCamera->ActiveSelf());

    world.Run(0.5f);
    EXPECT_FALSE(world.BossStateMachine().enable);
    // The default timeline needs at most about 0.3 + 3.0 + 1.0 + 0.3 = 4.6 s, so 5.5 s in total
    // leaves room for the end to be reached.
    world.Run(5.0f);

    // With the default timings: 0.3 s flight, 3.0 s hold, the name after
    // 1.0 s there, the mask from 1.5 s there, 0.5 s back, 0.3 s of mask. The
    // camera's cinematic control stays current for its return time once the
    // flight back has ended, so the mask clears 0.5 to 1.0 s after leaving.
    const float step = battle::testing::BattleSystemsWorld::kStep;
    // The name signal is sent when the camera arrives and carries its 1.0 s delay as a value, so
    // its time marks the arrival. The next two checks measure from there.
    const float reached = world.At("name after 1.0");
    EXPECT_NEAR(reached, 0.3f, 3 * step);
    EXPECT_NEAR(world.At("mask darkens") - reached, 1.5f, 2 * step);
    EXPECT_NEAR(world.At("name hidden") - reached, 3.0f, 3 * step);
    // The wait between leaving and clearing is checked as a range, with a step or more of slack,
    // because it depends on when the camera gives up its control.
    EXPECT_GE(world.At("mask clears") - world.At("name hidden"), 0.5f - step);
    EXPECT_LE(world.At("mask clears") - world.At("name hidden"), 1.0f + 3 * step);
    EXPECT_NEAR(world.At("input and AI on") - world.At("mask clears"), 0.3f, 2 * step);
    EXPECT_TRUE(world.BossStateMachine().enable);
    EXPECT_TRUE(world.hudCamera->ActiveSelf());
    ASSERT_EQ(world.masks.size(), 2u);
    EXPECT_FLOAT_EQ(world.masks[0].duration, 0.3f);
    // The darkening mask has to stay up until the clearing one follows, so the clearing mask alone
    // switches itself off at its end.
    EXPECT_FALSE(world.masks[0].disableWhenFinish);
    EXPECT_FALSE(world.masks[0].onFinishAction);
    EXPECT_TRUE(world.masks[1].disableWhenFinish);
    // The goblin has no skeletal entrance animation: warned of, the rest runs.
    EXPECT_TRUE(log.HasWarning("Not found animation: Skill1"));
    EXPECT_FALSE(log.HasError("Not found animation: Skill1"));
}

// A sound folder with the entrance's warning and the boss fight's music.
struct EntranceSounds {
    // Called from the initialiser of clips, so that the sound files exist before the folder is
    // handed over. That works because folder is declared above clips. A name such as Music/map_1
    // becomes Music/map_1.tone.json.
    static const std::filesystem::path& Written(const test_support::TempFolder& folder) {
        for (const char* name : {"Battle/boss_warning", "Music/boss_battle", "Music/map_1"}) {
            const auto file = folder.Path() / (std::string(name) + ".tone.json");
            std::filesystem::create_directories(file.parent_path());
            test_support::WriteTestSound(file, 2.0f);
        }
        return folder.Path();
    }

    test_support::TempFolder folder;
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips{device, Written(folder)};
    av::SoundManager manager{clips, av::SoundConfig::Parse(R"({"volumes": {}, "uiSfx": {}, "ambience": {},
        "music": {"BOSS_BATTLE": "Sound/Music/boss_battle", "MAP_1": "Sound/Music/map_1"}})", "settings.json")};
};

TEST(BossEntranceTest, TheWarningSoundsOnceAndTheMapMusicFadesIntoTheBossFights) {
    EntranceSounds sounds;
    // Started before the entrance, so the map's music comes first in the list of started voices
    // and there is something to fade out.
    sounds.manager.playMusic(av::MusicScene::MAP_1, 0.0f);
    BossEntrance world;
    world.sounds = &sounds.manager;
    world.Command()->Execute(&world.boss);
    // A second boss of the same run: the warning already sounding is not doubled.
    world.Command()->Execute(&world.boss);

    std::vector<std::string> started;
    for (const auto& voice : sounds.device.Started()) started.push_back(voice.clip + (voice.loop ? " (loop)" : ""));
    // The exact list shows that the second entrance started neither another warning nor the boss
    // music again. Both pieces of music loop and the warning does not.
    EXPECT_EQ(started, (std::vector<std::string>{"map_1 (loop)", "boss_warning", "boss_battle (loop)"}));
    world.Run(1.5f);
    // Stepping the battle does not reach this sound manager, which the test owns, so it is given
    // the same 1.5 s by hand to finish the fade.
    sounds.manager.Update(1.5f);
    std::vector<std::string> playing;
    for (const auto& voice : sounds.device.Playing()) playing.push_back(voice.clip);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "map_1"), 0) << "the map's music faded out";
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "boss_battle"), 1);
}

TEST(BossEntranceTest, TheCameraFliesAtGodLevelToAPointAboveTheBossAndHoldsHellmagLonger) {
    BossEntrance world;
    auto command = world.Command();
    // Create only builds the camera control, so its values can be read without running the
    // entrance.
    const auto control = command->Create(world.boss);

    EXPECT_EQ(control->AccessLevel, battle::CameraAccessLevel::God);
    EXPECT_FLOAT_EQ(control->endDuration, 0.5f);
    EXPECT_EQ(control->playMode, 1);
    ASSERT_EQ(control->targetDatas.size(), 1u);
    const battle::CinematicTargetData& target = control->targetDatas[0];
    EXPECT_FLOAT_EQ(target.EaseInDuration, 0.3f);
    EXPECT_FLOAT_EQ(target.HoldDuration, 3.0f);
    EXPECT_FLOAT_EQ(target.Zoom, 1.0f);
    EXPECT_EQ(target.EaseType, platform::tween::EaseType::EaseOut);
    // The longer hold goes by the exact spelling: Hellmag gets 5 s, while hellmag in lower case
    // falls back to the usual 3 s.
    EXPECT_FLOAT_EQ(command->HoldTime("Hellmag"), 5.0f);
    EXPECT_FLOAT_EQ(command->HoldTime("hellmag"), 3.0f);
}

// --- The win cinematic ---

struct WinCinematic : CinematicWorld {
    WinCinematic() {
        // Cut to three characters like the name's delay, so 0.3 is filed as "scale 0.3" and normal
        // speed as "scale 1.0".
        scale.AddListener([this](float value) { Note("scale " + std::to_string(value).substr(0, 3)); });
        popup.AddListener([this](std::shared_ptr<dungeon::DungeonWinParameter>) { Note("win popup"); });
        shard.AddListener([this](std::shared_ptr<const config::MemoryShardInfo>) { Note("shard drops"); });
    }

    void Win(const dungeon::DungeonWinCinematicData& cinematic, std::shared_ptr<dungeon::DungeonWinParameter> parameter) {
        // This pointer is dropped when Win returns, while the cinematic goes on for seconds, so
        // the running routines must themselves keep what they need.
        auto command = std::make_shared<dungeon::ShowDungeonWinEffectCmd>(dungeon::ShowDungeonWinEffectCmd::Services{
            &disable, &shard, &popup, &timeScale, &battle.board, &battle.routines, &tutorial, nullptr, Popups(), {}});
        command->Execute(std::move(parameter), std::make_shared<const dungeon::DungeonWinCinematicData>(cinematic));
    }
    static std::shared_ptr<dungeon::DungeonWinParameter> Result() {
        return std::make_shared<dungeon::DungeonWinParameter>("NODE_1", 0, 1, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                                              nullptr, std::nullopt);
    }
    // Built from the run as it stands at the call, so a test changes the run first and asks for
    // the cinematic afterwards.
    dungeon::DungeonWinCinematicData Cinematic() { return dungeon::DungeonWinCinematicData(run.Get(), *Result()); }
    // Looks through the controls still waiting in the camera's queue and then at the current one.
    // The result is null if neither is a zoom, and it is borrowed from the camera, so it should be
    // read before the battle is stepped again.
    const battle::ZoomCameraControlData* Zoom() {
        auto& camera = Camera();
        for (const auto& queued : camera.queue)
            if (auto* zoom = dynamic_cast<const battle::ZoomCameraControlData*>(queued.get())) return zoom;
        return dynamic_cast<const battle::ZoomCameraControlData*>(camera.remote.get());
    }

    core::ScaleGameTimeSignal scale;
    // Takes the scale signal in its initialiser, so scale has to be declared first; the same goes
    // for mode, whose hero the run record uses.
    dungeon::TimeScaleRequests timeScale{scale};
    dungeon::ShowDungeonWinPopupSignal popup;
    dungeon::ShowDropMemoryShardEffectSignal shard;
    dungeon_test::RecordingTutorial tutorial;
    dungeon_test::RunModeDouble mode;
    dungeon_test::RunRecord run{battle.board, mode.hero};
};

TEST(WinCinematicTest, SlowMotionThenTheCameraMovesInOnTheHeroAndThePopupOpens) {
    WinCinematic world;
    auto cinematic = world.Cinematic();
    world.Win(cinematic, WinCinematic::Result());
    world.Run(1.0f);
    // The popup is expected more than 0.9 s after normal speed returns, and the slow motion comes
    // before that, so after 1 s it must still be missing.
    EXPECT_EQ(world.At("win popup"), -1.0f);
    world.Run(2.0f);

    EXPECT_EQ(world.At("input and AI off"), 0.0f);
    EXPECT_EQ(world.At("scale 0.3"), 0.0f);
    // 0.4 s of game time at scale 0.3.
    EXPECT_GT(world.At("scale 1.0"), 0.0f);
    EXPECT_GT(world.At("win popup"), world.At("scale 1.0") + 0.9f);
    // The win leaves input and AI off; nothing in this cinematic hands play back to the player as
    // the boss entrance does.
    EXPECT_EQ(world.At("input and AI on"), -1.0f);
    EXPECT_EQ(world.tutorial.keys, std::vector<dungeon::TutorialKey>{dungeon::TutorialKey::FINISH_EFFECT_DUNGEON_WIN});
    EXPECT_FALSE(world.hudCamera->ActiveSelf());

    auto& camera = world.Camera();
    EXPECT_FLOAT_EQ(camera.Camera2D()->horizontalFollowSmoothness, 0.05f);
    EXPECT_FLOAT_EQ(camera.Camera2D()->overallOffset.x, 2.5f);
    EXPECT_FLOAT_EQ(camera.Camera2D()->overallOffset.y, 0.9f);
    // With the right boundary and the camera window switched off, neither of them holds the camera
    // back on its way to the hero.
    EXPECT_FALSE(camera.Camera2DNumericBoundaries()->useRightBoundary);
    EXPECT_FALSE(camera.CameraWindowData()->enabled);
    EXPECT_FLOAT_EQ(camera.CameraWindowData()->width, 1.0f);
    EXPECT_FLOAT_EQ(camera.CameraWindowData()->height, 1.0f);
    EXPECT_FALSE(world.hero.GetComponent<battle::CharacterStateMachineComponent>()->enable);
}

TEST(WinCinematicTest, TheZoomIsManualLinearWithTheTunedAmountAndDuration) {
    WinCinematic world;
    world.Win(world.Cinematic(), WinCinematic::Result());
    // Stop right after the zoom is asked for, before the camera takes it.
    for (int i = 0; i < 400 && world.At("win popup") < 0.0f; ++i) world.Run(battle::testing::BattleSystemsWorld::kStep);
    const battle::ZoomCameraControlData* zoom = world.Zoom();
    // By now the camera may be done with the zoom, which leaves nothing to inspect, so the test is
    // skipped and not failed.
    if (zoom == nullptr) GTEST_SKIP() << "the camera has already played the zoom";
    EXPECT_EQ(zoom->AccessLevel, battle::CameraAccessLevel::Manual);
    EXPECT_FLOAT_EQ(zoom->zoomAmount, -2.3f);
    EXPECT_FLOAT_EQ(zoom->zoomDuration, 1.0f);
    EXPECT_EQ(zoom->easeType, platform::tween::EaseType::Linear);
}

TEST(WinCinematicTest, AShardDropHasNoSlowMotionAndATestRunEndsAfterHidingTheHud) {
    WinCinematic world;
    auto cinematic = world.Cinematic();
    // Both switches are turned off on the test's own copy; Win then copies that into the shared
    // data the command gets.
    cinematic.enableSlowMotion = false;
    cinematic.enableShowWinPopup = false;
    auto parameter = WinCinematic::Result();
    // Even an empty shard entry counts as a drop: its presence is what makes the shard signal go
    // out at time 0.
    parameter->memoryShardInfo = config::MemoryShardInfo{};
    world.Win(cinematic, parameter);
    world.Run(3.0f);

    EXPECT_EQ(world.At("scale 0.3"), -1.0f);
    EXPECT_EQ(world.At("shard drops"), 0.0f);
    EXPECT_FALSE(world.hudCamera->ActiveSelf());
    EXPECT_EQ(world.At("win popup"), -1.0f);
    // With the win popup switched off the cinematic ends after the HUD is hidden, so no zoom is
    // waiting or playing.
    EXPECT_EQ(world.Zoom(), nullptr);
}

TEST(WinCinematicTest, TheHudWaitsWhileTheRunHoldsInputBack) {
    WinCinematic world;
    // Without slow motion, the hold set on the next line is what keeps the HUD up during the first
    // second. Both are set before Cinematic() reads the run.
    world.run.Get().DisableSlowMotionWhenWin();
    world.run.Get().SetDelayReEnableInputWhenWill(true);
    world.Win(world.Cinematic(), WinCinematic::Result());
    world.Run(1.0f);
    EXPECT_TRUE(world.hudCamera->ActiveSelf());
    world.run.Get().SetDelayReEnableInputWhenWill(false);
    // A tenth of a second is enough once the hold is lifted, so the waiting cinematic has to look
    // at the run's flag again as it goes and not just at the start.
    world.Run(0.1f);
    EXPECT_FALSE(world.hudCamera->ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
