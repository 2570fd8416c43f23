/*
 * Drives SceneLoader frame by frame through the loading screen, the scene's share of the bar, the
 * preload list and the closing callback. Listeners in the fixture collect the time scales and
 * error dialogs the loader sends, and RunUntilFinished adds the bar's value after each frame.
 * Tests that care about the end let it run until the request's callback notes its frame. Tests
 * that need a state in the middle call Frame themselves and answer the store's pending requests by
 * hand. The failure tests check that an error takes the screen and the loading state down
 * together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundManager.h"
#include "config/enums/BattleMode.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "services/loading/LoadingSceneView.h"
#include "services/scenes/BattleScene.h"
#include "services/scenes/SceneLoader.h"
#include "services/state/PlayState.h"
#include "support/app/LoadingScreenFixture.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

using app::LoadingSceneType;

// A preload list of the given paths, whose entries note their answers.
class ListedPreload final : public app::AbsPreloadSceneAssetsRequest {
public:
    explicit ListedPreload(std::vector<std::string> paths) : paths(std::move(paths)) {}

    // The callbacks hold this, so the list must live until its last answer; the tests that read
    // the answers keep it in a shared_ptr. The path is captured by value because the answer comes
    // long after this loop has ended.
    std::vector<core::LoadAssetRequest> AssetsRequests() override {
        std::vector<core::LoadAssetRequest> requests;
        for (const std::string& path : paths)
            requests.emplace_back(
                path, [this, path](auto) { answers.push_back("loaded " + path); },
                [this](const std::string& error) { answers.push_back("failed " + error); },
                platform::engine::AssetKind::Text);
        return requests;
    }

    std::vector<std::string> paths;
    // In the order the answers came, which can differ from the order of paths if requests overlap.
    std::vector<std::string> answers;
};

// The loading screen fixture is a base class, so it is built before the members below. The scene
// manager and the loader need that, as they are made from its scene, resources and time.
class SceneLoaderTest : public ::testing::Test, protected app_test::LoadingScreenFixture {
protected:
    SceneLoaderTest() {
        AddLoadingScene();
        AddEmptyScene("Target", 3);
        AddEmptyScene("Main", 0);
        // The scene manager belongs to this class and is unknown to the base fixture, so its
        // update is handed over as a function for the base to run.
        afterFrameWaits = [this] { scenes.Update(); };
        binder.Bind<core::ScaleGameTimeSignal>().ToValue(scaleGameTime);
        scaleGameTime->AddListener([this](float scale) { timeScales.push_back(scale); });
        binder.Bind<services::ShowErrorPopupSignal>().ToValue(errorDialog);
        errorDialog->AddListener([this](const services::ShowErrorPopupParameter& shown) { dialogs.push_back(shown.content); });
        // Points at a fixture member without owning it, so the binder will not delete it.
        binder.Bind<dungeon::GameStaticData>().ToValue(
            std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &battlePlayState));
    }

    // The callback stores the frame counter, which RunUntilFinished raises only after Frame
    // returns. A callback in the tenth frame therefore stores 9. With autoDestroy set the screen
    // goes when the load ends; without it the screen stays and blocks further requests.
    app::LoadSceneRequest Request(std::string scene, std::shared_ptr<app::AbsPreloadSceneAssetsRequest> preload,
                                  float minTime, bool autoDestroy = true) {
        return app::LoadSceneRequest(std::make_shared<app::NormalScene>(std::move(scene)), std::move(preload),
                                     [this] { finishedAtFrame = frame; }, false, LoadingSceneType::Static,
                                     autoDestroy, minTime);
    }

    // Frames until the request's callback ran (or the limit), with the bar
    // after each.
    void RunUntilFinished(int limit = 200) {
        // The limit applies to the running total in frame, not to this call. A load that never
        // ends leaves finishedAtFrame at -1, so the test fails on a check instead of hanging.
        while (frame < limit && finishedAtFrame < 0) {
            Frame();
            ++frame;
            bars.push_back(loader.CurProgress());
        }
    }

    // The first frame at which the bar reached the value.
    int FirstFrameAt(float value) const {
        // Frames count from 1 while bars counts from 0, hence the added one. The small tolerance
        // accepts a value just under the mark from float arithmetic, and -1 means the bar never
        // got there.
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (bars[i] >= value - 1e-5f) return static_cast<int>(i) + 1;
        return -1;
    }

    platform::engine::SceneManager scenes{scene, resources.Assets()};
    platform::inject::InjectionBinder binder;
    std::shared_ptr<core::ScaleGameTimeSignal> scaleGameTime = std::make_shared<core::ScaleGameTimeSignal>();
    std::shared_ptr<services::ShowErrorPopupSignal> errorDialog = std::make_shared<services::ShowErrorPopupSignal>();
    dungeon_test::FixedGameStaticData battlePlayState;
    // Takes plain pointers to its services. Being declared after scenes and binder, it is
    // destroyed before them.
    app::SceneLoader loader{app::SceneLoader::Services{&scenes, &resources, &time, &binder, nullptr}};
    std::vector<float> timeScales;
    std::vector<std::string> dialogs;
    std::vector<float> bars;
    int frame = 0;
    // -1 until the callback runs, so 0 is a valid answer: the callback came before the counter was
    // first raised.
    int finishedAtFrame = -1;
};

// With nothing to preload the bar stops at 40 % for the scene, then jumps
// to 100 %; the callback comes 0.02 s after, and the screen goes with it.
TEST_F(SceneLoaderTest, AnEmptyPreloadListFillsTheSceneShareThenJumpsToFull) {
    loader.LoadScene(Request("Target", std::make_shared<app::DefaultPreloadSceneAssetsRequest>(), 0.0f));
    // Checked before any frame has run: the loading state begins inside LoadScene itself.
    EXPECT_TRUE(app::PlayState()->IsInLoadingScene());
    RunUntilFinished();
    ASSERT_GT(finishedAtFrame, 0);
    const int atScene = FirstFrameAt(app::SceneLoader::SCENE_PERCENTAGE);
    const int atFull = FirstFrameAt(1.0f);
    ASSERT_GT(atScene, 0);
    // Looks at the frames strictly between the two marks. With atScene 4 and atFull 7 it reads
    // bars[4] and bars[5], which are frames 5 and 6, and a bar that crept up instead of jumping
    // would fail here.
    for (int i = atScene; i < atFull - 1; ++i) EXPECT_FLOAT_EQ(bars[static_cast<std::size_t>(i)], 0.4f) << i;
    EXPECT_GT(atFull, atScene);
    // Not the same frame: the stored value is one less than the frame's number, so a bar that is
    // full in frame 9 needs a callback in frame 10 or later to pass.
    EXPECT_GE(finishedAtFrame, atFull);
    EXPECT_EQ(scenes.ActiveSceneName(), "Target");
    EXPECT_EQ(loader.CurrentSceneName(), "Target");
    EXPECT_NE(scene.FindRoot("TargetRoot2"), nullptr);
    EXPECT_FALSE(loader.IsLoadingScreenShown());
    EXPECT_FALSE(app::PlayState()->IsInLoadingScene());
}

// The scene share follows the engine's progress frame by frame without a
// minimum time, and takes at least 30 frames per second of minimum time even
// when the scene is ready at once.
TEST_F(SceneLoaderTest, TheMinimumTimeSetsTheFramesTheSceneShareTakes) {
    // The lower bounds are minTime * 30, so 1 second gives 30 frames and 2 seconds give 60, with
    // four frames of room above. Without a minimum time a few frames are enough.
    struct Case {
        float minTime;
        int leastFrames;
        int mostFrames;
    };
    for (const Case& c : {Case{0.0f, 3, 6}, Case{1.0f, 30, 34}, Case{2.0f, 60, 64}}) {
        SCOPED_TRACE(c.minTime);
        // One loader serves all three cases, so the counters start again for each. The next
        // request is accepted because autoDestroy has taken the last screen down.
        bars.clear();
        frame = 0;
        finishedAtFrame = -1;
        loader.LoadScene(Request("Target", std::make_shared<app::DefaultPreloadSceneAssetsRequest>(), c.minTime));
        RunUntilFinished();
        // The scene share starts with the frame that finds the loading screen,
        // the first after the request.
        const int sceneFrames = FirstFrameAt(app::SceneLoader::SCENE_PERCENTAGE);
        EXPECT_GE(sceneFrames, c.leastFrames);
        EXPECT_LE(sceneFrames, c.mostFrames);
        // The bar may stand still from one frame to the next but must not go back.
        for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_GE(bars[i], bars[i - 1]);
    }
}

// Sends the same second request three times: while the first load runs, after it has ended with
// its screen kept, and after that screen is destroyed by force. The last one alone may load Main
// and run its callback.
TEST_F(SceneLoaderTest, ASecondRequestWhileOneLoadsIsDroppedWithoutItsCallback) {
    test_support::LogCapture log;
    bool secondFinished = false;
    loader.LoadScene(Request("Target", nullptr, 0.0f, false));
    loader.LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>("Main"), nullptr,
                                           [&secondFinished] { secondFinished = true; }, false,
                                           LoadingSceneType::NoneDisplay));
    EXPECT_TRUE(log.HasError("Is in loading scene"));
    RunUntilFinished();
    EXPECT_GT(finishedAtFrame, 0);
    // The screen was kept: the flag still refuses.
    EXPECT_TRUE(loader.IsLoadingScreenShown());
    loader.LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>("Main"), nullptr,
                                           [&secondFinished] { secondFinished = true; }, false,
                                           LoadingSceneType::NoneDisplay));
    // Twenty frames give a wrongly accepted request time to show itself; checking at once would
    // pass either way.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(secondFinished);
    EXPECT_EQ(scenes.ActiveSceneName(), "Target");

    // Takes down the screen and the loading state together, which is what lets the next request
    // through.
    loader.ForceDestroyLoadingScreen();
    EXPECT_FALSE(app::PlayState()->IsInLoadingScene());
    loader.LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>("Main"), nullptr,
                                           [&secondFinished] { secondFinished = true; }, false,
                                           LoadingSceneType::NoneDisplay));
    for (int i = 0; i < 20 && !secondFinished; ++i) Frame();
    EXPECT_TRUE(secondFinished);
    EXPECT_EQ(scenes.ActiveSceneName(), "Main");
}

// Here the store holds each request until the test delivers it, so the state between two preloads
// can be looked at. One request is pending at a time: the second path is asked for only after the
// first has been answered and a frame has passed.
TEST_F(SceneLoaderTest, TheCallbackComesAFrameAfterTheLastPreloadAndPreloadsGoInOrder) {
    AddText("Assets/First", "1");
    AddText("Assets/Second", "2");
    auto preload = std::make_shared<ListedPreload>(std::vector<std::string>{"Assets/First", "Assets/Second"});
    loader.LoadScene(Request("Target", preload, 0.0f));
    for (int i = 0; i < 40 && Store().PendingCount() == 0; ++i) Frame();
    ASSERT_EQ(Store().PendingCount(), 1u);
    EXPECT_EQ(Store().PendingPath(0), "Assets/First");
    // The scene's share is complete and no preload has been answered, so the bar stands exactly at
    // 40 %.
    EXPECT_FLOAT_EQ(loader.CurProgress(), 0.4f);
    Store().Deliver(0);
    Frame();
    ASSERT_EQ(Store().PendingCount(), 1u);
    EXPECT_EQ(Store().PendingPath(0), "Assets/Second");
    // Index 0 again: the first request left the pending list when it was delivered.
    Store().Deliver(0);
    EXPECT_EQ(preload->answers, (std::vector<std::string>{"loaded Assets/First", "loaded Assets/Second"}));
    // Both answers are in, yet the callback must wait for its own delay.
    EXPECT_LT(finishedAtFrame, 0);
    // 0.02 s later: the next frame.
    Frame();
    // Compared with 0 and not with more than 0: this test calls Frame directly, so the counter is
    // still 0 when the callback stores it.
    EXPECT_GE(finishedAtFrame, 0);
    EXPECT_FALSE(loader.IsLoadingScreenShown());
}

// Loading resets the game's time scale to 1 and stops the music and the
// ambience before the loading scene shows.
TEST_F(SceneLoaderTest, LoadingResetsTheTimeScaleAndStopsTheMusicAndTheAmbience) {
    const std::filesystem::path audio = std::filesystem::path(GAME_SOURCE_DIR) / "data" / "audio";
    // The sound config lies beside the audio folder, under data/tools, so the test plays from the
    // shipped settings.
    std::ifstream file(audio.parent_path() / "tools" / "SoundConfig.json");
    std::stringstream config;
    config << file.rdbuf();
    platform::audio::RecordingAudioDevice device;
    av::SoundClips clips{device, audio};
    av::SoundManager sounds{clips, av::SoundConfig::Parse(config.str(), "SoundConfig.json")};
    binder.Bind<av::SoundManager>().ToValue(std::shared_ptr<av::SoundManager>(std::shared_ptr<void>(), &sounds));
    sounds.playMusic(av::MusicScene::WORLDMAP);
    sounds.PlayAmbience(av::Ambience::MAP_1);
    // Without these two checks the silence expected after the load could come from sounds that
    // never began.
    ASSERT_TRUE(sounds.CurrentMusic().has_value());
    ASSERT_EQ(sounds.CurrentAmbience(), av::Ambience::MAP_1);

    loader.LoadScene(Request("Target", nullptr, 0.0f));
    // Checked right after LoadScene, with no frame run, so the reset is done by the call itself
    // and sent exactly once.
    EXPECT_EQ(timeScales, std::vector<float>{1.0f});
    EXPECT_FALSE(sounds.CurrentMusic().has_value());
    EXPECT_EQ(sounds.CurrentAmbience(), av::Ambience::NONE);
    // Finishes the load while the local sound manager, which the binder points at without owning,
    // still exists.
    RunUntilFinished();
}

// A preload that fails ends the load in an error: the entry hears it, the
// loading screen goes with the loading state, the error dialog names the
// path and no callback follows.
TEST_F(SceneLoaderTest, AFailedPreloadEndsInAnErrorNamingThePath) {
    test_support::LogCapture log;
    auto preload = std::make_shared<ListedPreload>(std::vector<std::string>{"Assets/Missing"});
    // autoDestroy is off, so if the screen is gone afterwards the error took it down and not the
    // ordinary end of a load.
    loader.LoadScene(Request("Target", preload, 0.0f, false));
    for (int i = 0; i < 40 && Store().PendingCount() == 0; ++i) Frame();
    ASSERT_EQ(Store().PendingCount(), 1u);
    Store().Fail(0, "Assets/Missing");
    for (int i = 0; i < 5; ++i) Frame();
    // The entry is given the bare path as its error, while the loader's list and the dialog carry
    // a full sentence around it.
    EXPECT_EQ(preload->answers, std::vector<std::string>{"failed Assets/Missing"});
    EXPECT_EQ(loader.Errors(), std::vector<std::string>{"Failed to load asset 'Assets/Missing'"});
    EXPECT_EQ(dialogs, std::vector<std::string>{"Failed to load asset 'Assets/Missing'"});
    EXPECT_FALSE(loader.IsLoadingScreenShown());
    EXPECT_FALSE(app::PlayState()->IsInLoadingScene());
    EXPECT_LT(finishedAtFrame, 0);
    // The scene had become active before its preloads began, and a failed preload does not undo
    // that for a normal scene.
    EXPECT_EQ(scenes.ActiveSceneName(), "Target");
}

// A battle whose scene cannot be read goes back to the main scene.
TEST_F(SceneLoaderTest, ABattleThatCannotLoadGoesBackToTheMainScene) {
    auto mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
    loader.LoadBattleScene(dungeon::LoadBattleSceneRequest{"Nowhere", mode, 5, {}, true, LoadingSceneType::Model,
                                                           false, 1.0f, false});
    for (int i = 0; i < 40 && scenes.ActiveSceneName() != "Main"; ++i) Frame();
    // Exactly one error, so the way back to the main scene went without another.
    EXPECT_EQ(loader.Errors(), std::vector<std::string>{"Missing scene 'scenes/Nowhere'"});
    EXPECT_EQ(dialogs, std::vector<std::string>{"Missing scene 'scenes/Nowhere'"});
    EXPECT_EQ(scenes.ActiveSceneName(), "Main");
    // The mode was told of the start although the scene could not be read, so that step comes
    // before the reading.
    EXPECT_EQ(mode->startLoadCount, 1);
}

// The arena's battles get the arena layout; every other mode, the daily
// challenge included, the normal one.
TEST_F(SceneLoaderTest, OnlyAnArenaBattleGetsTheArenaLayout) {
    AddTemplate(app::LoadingSceneView::kArenaTemplatePath, R"({"name": "loading_scene_arena"})");
    AddEmptyScene("Dungeon", 1);
    struct Case {
        config::BattleMode mode;
        app::LoadingModeType layout;
    };
    for (const Case& c : {Case{config::BattleMode::Arena, app::LoadingModeType::Arena},
                          Case{config::BattleMode::Adventure, app::LoadingModeType::Normal},
                          Case{config::BattleMode::DailyChallenge, app::LoadingModeType::Normal}}) {
        auto mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
        mode->mode = c.mode;
        loader.LoadBattleScene(dungeon::LoadBattleSceneRequest{"Dungeon", mode, 5, {}, true, LoadingSceneType::Model,
                                                               false, 1.0f, false});
        // The screen appears some frames after the request, so the loop waits for it, at most
        // three frames.
        for (int i = 0; i < 3 && loader.LoadingScreen() == nullptr; ++i) Frame();
        ASSERT_NE(loader.LoadingScreen(), nullptr);
        EXPECT_EQ(loader.LoadingScreen()->LoadingModeType(), c.layout);
        // Only the layout is looked at: the load stops here.
        core::KRELCoroutiner::StopAllCoroutine();
        // Destroying the screen also ends the loading state; otherwise the next case's request
        // would be dropped. The frame after it lets the destruction take effect before the next
        // battle is requested.
        loader.ForceDestroyLoadingScreen();
        Frame();
    }
}

}  // namespace GAME_FILE_LOCAL
