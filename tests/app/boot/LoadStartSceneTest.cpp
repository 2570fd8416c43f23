// The developer scenes and the developer tools' start scene: a release
// build has neither.
#ifdef GAME_DEVELOPER_TOOLS
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/ToolAssetData.h"
#include "app/boot/FinishSetupSubSystemsCmd.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "features/devtools/DevTools.h"
#include "features/devtools/LevelDesignTestBindingConfig.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/SceneLoader.h"
#include "support/app/LoadingScreenFixture.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "ui/dialogs/DialogSignals.h"

namespace GAME_FILE_LOCAL {

// The developer scenes load plainly through the scene loader of the
// application's binder.
class DeveloperSceneLoads : public ::testing::Test, protected app_test::LoadingScreenFixture {
protected:
    // Adds the scenes that can be loaded and the bindings every test needs, but not the loader
    // itself, so that a test can run without one.
    DeveloperSceneLoads() {
        AddLoadingScene();
        AddEmptyScene("DevScene", 1);
        AddEmptyScene("TestScene", 2);
        // The scene manager belongs to this class, so its update is handed to the base fixture as
        // a hook; nothing else here calls it.
        afterFrameWaits = [this] { scenes.Update(); };
        binder.Bind<core::ScaleGameTimeSignal>().ToValue(std::make_shared<core::ScaleGameTimeSignal>());
        binder.Bind<services::ShowErrorPopupSignal>().ToValue(errorDialog);
        // The dialog's text is only recorded, so a test can check both that an error was shown and
        // that none was.
        errorDialog->AddListener([this](const services::ShowErrorPopupParameter& shown) { dialogs.push_back(shown.content); });
        // The pointer is built with an empty owner, so it refers to the member without ever
        // deleting it. An ordinary shared_ptr would try to free part of the fixture.
        binder.Bind<dungeon::GameStaticData>().ToValue(
            std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &battlePlayState));
    }
    // The start scene test fills the static DevTools, which would otherwise choose the start scene
    // of later tests too.
    ~DeveloperSceneLoads() override { app::ToolAssetData::Clear(); }

    // Binds the member without giving the binder ownership. It is a separate step because the
    // commands are also tested with no loader bound.
    void BindTheLoader() { binder.Bind<app::SceneLoader>().ToValue(std::shared_ptr<app::SceneLoader>(std::shared_ptr<void>(), &loader)); }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    platform::engine::SceneManager scenes{scene, resources.Assets()};
    platform::inject::InjectionBinder binder;
    std::shared_ptr<services::ShowErrorPopupSignal> errorDialog = std::make_shared<services::ShowErrorPopupSignal>();
    dungeon_test::FixedGameStaticData battlePlayState;
    // The loader keeps to the objects whose addresses it gets here, so the scene manager and the
    // binder are declared above it and outlive it.
    app::SceneLoader loader{app::SceneLoader::Services{&scenes, &resources, &time, &binder, nullptr}};
    std::vector<std::string> dialogs;
};

// The start scene is the developer scene unless the developer tools
// override it with theirs.
TEST_F(DeveloperSceneLoads, TheStartSceneIsTheDevelopersChoiceElseTheDeveloperScene) {
    struct Case {
        const char* label;
        bool tools;
        bool overrideSceneStart;
        const char* sceneStart;
        const char* loaded;
    };
    // The second case names a scene but leaves the override off, which shows that a name alone
    // does not change the start scene.
    const Case cases[] = {
        {"no developer tools", false, false, "", "DevScene"},
        {"not overridden", true, false, "TestScene", "DevScene"},
        {"overridden", true, true, "TestScene", "TestScene"},
    };
    BindTheLoader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // DevTools is static, so each case starts from none; the first case depends on it staying
        // empty.
        app::ToolAssetData::DevTools.reset();
        if (c.tools) {
            auto tools = std::make_shared<features::DevTools>();
            tools->overrideSceneStart = c.overrideSceneStart;
            tools->sceneStart = c.sceneStart;
            app::ToolAssetData::DevTools = tools;
        }
        EXPECT_EQ(app::LoadStartSceneCmd::StartSceneName(), c.loaded);
        app::LoadStartSceneCmd(binder).Normally();
        // The command only leaves a request with the loader. It is examined before any frame runs,
        // while it is still the current one.
        ASSERT_TRUE(loader.CurrentRequest().has_value());
        const app::LoadSceneRequest& request = *loader.CurrentRequest();
        EXPECT_EQ(request.SceneLogic->SceneName(), c.loaded);
        // These values are what loading plainly means: no loading screen on view, no tip, no
        // advertisement and no minimum time.
        EXPECT_EQ(request.LoadingSceneType, app::LoadingSceneType::NoneDisplay);
        EXPECT_TRUE(request.autoDestroyLoadingScene);
        EXPECT_FALSE(request.enableTip);
        EXPECT_FALSE(request.enableInterstitialAds);
        EXPECT_FLOAT_EQ(request.minTime, 0.0f);
        // Thirty frames let the load run to its end, so the next case starts with an idle loader.
        // In the second case DevScene is already active, so there the request's scene name is the
        // telling check.
        RunFrames(30);
        EXPECT_EQ(scenes.ActiveSceneName(), c.loaded);
        EXPECT_FALSE(loader.IsLoadingScreenShown());
    }
    // Checked after the loop, so it covers all three loads.
    EXPECT_TRUE(dialogs.empty());
}

// The level-design test scene loads the same way; the game has no such
// scene yet, so the loader ends in its error dialog naming it.
TEST_F(DeveloperSceneLoads, TheLevelDesignSceneLoadsPlainlyAndAMissingOneEndsInTheErrorDialog) {
    BindTheLoader();
    features::LoadTestLevelDesignSceneCmd(binder).Execute();
    ASSERT_TRUE(loader.CurrentRequest().has_value());
    EXPECT_EQ(loader.CurrentRequest()->SceneLogic->SceneName(), "TestLevelDesign");
    EXPECT_EQ(loader.CurrentRequest()->LoadingSceneType, app::LoadingSceneType::NoneDisplay);
    // The fixture adds no scene of this name. The request is accepted all the same, and the
    // failure shows only once the frames run.
    RunFrames(30);
    // The size is asserted first because the next line reads the first element.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("TestLevelDesign"), std::string::npos) << dialogs[0];
    EXPECT_FALSE(loader.IsLoadingScreenShown());
}

// Without a scene loader nothing loads and each says why.
TEST_F(DeveloperSceneLoads, WithoutASceneLoaderNothingLoads) {
    test_support::LogCapture log;
    app::LoadStartSceneCmd(binder).Normally();
    features::LoadTestLevelDesignSceneCmd(binder).Execute();
    EXPECT_EQ(log.CountErrors("There is no scene loader to load the start scene with"), 1);
    EXPECT_EQ(log.CountErrors("There is no scene loader to load the level-design test scene with"), 1);
    // The loader exists as a member but was never bound, so an empty request shows that neither
    // command reached it.
    EXPECT_FALSE(loader.CurrentRequest().has_value());
}

}  // namespace GAME_FILE_LOCAL
#endif
