#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hub/MainSceneCommands.h"
#include "features/dailylogin/DailyLoginPopup.h"
#include "core/loop/ScaleGameTimeSignal.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/scenes/DevSandbox.h"
#endif
#include "platform/engine/scene/SceneManager.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/SceneLoader.h"
#include "services/state/PlayState.h"
#include "support/app/LoadingScreenFixture.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

using app::LoadingSceneType;

// The main scene's load through the game's scene loader, from a scene
// "Elsewhere" the tests start in.
class CheckAndLoadMainSceneTest : public ::testing::Test, protected app_test::LoadingScreenFixture {
protected:
    CheckAndLoadMainSceneTest() {
        AddLoadingScene();
        AddEmptyScene("Elsewhere", 1);
        AddEmptyScene("Main", 1);
        afterFrameWaits = [this] { scenes.Update(); };
        binder.Bind<core::ScaleGameTimeSignal>().ToSingleton();
        binder.Bind<services::ShowErrorPopupSignal>().ToSingleton();
        binder.Bind<dungeon::GameStaticData>().ToValue(
            std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &battlePlayState));
        binder.Bind<app::SceneLoader>().ToValue(std::shared_ptr<app::SceneLoader>(std::shared_ptr<void>(), &loader));
    }

    // Loads a scene by the loader as any other caller does, and lets it end.
    void Enter(const std::string& name) {
        bool entered = false;
        loader.LoadScene(app::LoadSceneRequest(std::make_shared<app::NormalScene>(name), nullptr,
                                               [&entered] { entered = true; }, false, LoadingSceneType::NoneDisplay));
        for (int i = 0; i < 200 && !entered; ++i) Frame();
        ASSERT_TRUE(entered);
    }

    void Load(bool showModel, int& finished) {
        ui::CheckAndLoadMainSceneCmd command(binder);
        command.Execute(showModel, [&finished] { ++finished; }, 1);
    }

    void FramesUntil(const int& finished, int limit = 300) {
        for (int i = 0; i < limit && finished == 0; ++i) Frame();
    }

    platform::engine::SceneManager scenes{scene, resources.Assets()};
    platform::inject::InjectionBinder binder;
    dungeon_test::FixedGameStaticData battlePlayState;
    app::SceneLoader loader{app::SceneLoader::Services{&scenes, &resources, &time, &binder, nullptr}};
};

// From elsewhere "Main" loads behind the loading screen of the asked type,
// taking at least a second, and the screen is still up when the action
// runs; the hub removes it.
TEST_F(CheckAndLoadMainSceneTest, FromElsewhereTheLoadingScreenStaysForTheHubToRemove) {
    for (const bool showModel : {true, false}) {
        SCOPED_TRACE(showModel ? "with the hero" : "static");
        Enter("Elsewhere");
        int finished = 0;
        const int64_t start = time.FrameCount();
        Load(showModel, finished);
        ASSERT_TRUE(loader.CurrentRequest().has_value());
        EXPECT_EQ(loader.CurrentRequest()->LoadingSceneType,
                  showModel ? LoadingSceneType::Model : LoadingSceneType::Static);
        EXPECT_TRUE(loader.CurrentRequest()->enableTip);
        EXPECT_FALSE(loader.CurrentRequest()->enableInterstitialAds);
        FramesUntil(finished);
        ASSERT_EQ(finished, 1);
        // The loader's least time: 30 frames a second of it.
        EXPECT_GE(time.FrameCount() - start, 30);
        EXPECT_EQ(loader.CurrentSceneName(), "Main");
        EXPECT_TRUE(loader.IsLoadingScreenShown());
        loader.ForceDestroyLoadingScreen();
        EXPECT_FALSE(loader.IsLoadingScreenShown());
    }
}

// In "Main" already the action runs at once, with no loading screen.
TEST_F(CheckAndLoadMainSceneTest, InTheMainSceneTheActionRunsAtOnce) {
    Enter("Main");
    int finished = 0;
    Load(true, finished);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(loader.IsLoadingScreenShown());
}

// A load asked while another is under way is refused and logged; its action
// never runs.
TEST_F(CheckAndLoadMainSceneTest, ALoadWhileLoadingIsRefusedWithoutItsAction) {
    Enter("Elsewhere");
    int first = 0;
    int second = 0;
    Load(false, first);
    test_support::LogCapture log;
    Load(false, second);
    EXPECT_TRUE(log.HasError("Is in loading scene"));
    FramesUntil(first);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// With the daily login bound, the main scene's load brings the calendar's
// template in (as the store answers) after the scene is up and shows the calendar once, behind the
// loading screen and before the action; already in "Main", nothing.
TEST_F(CheckAndLoadMainSceneTest, TheLoadShowsTheCalendarOnceBehindTheLoadingScreen) {
    AddTemplate(dailylogin::DailyLoginPopup::kTemplatePath, R"({"name": "DailyLoginPopup"})");
    binder.Bind<ui::ShowDailyLoginPopupSignal>().ToSingleton();
    int finished = 0;
    std::vector<std::string> shown;
    binder.Get<ui::ShowDailyLoginPopupSignal>()->AddListener([&](ui::ShowPopupNotifyParameter) {
        shown.push_back(loader.CurrentSceneName() + (loader.IsLoadingScreenShown() ? " behind the screen" : "") +
                        (finished == 0 ? " before the action" : ""));
    });
    Enter("Elsewhere");
    Load(false, finished);
    for (int i = 0; i < 300 && finished == 0; ++i) {
        Store().DeliverAll();
        Frame();
    }
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"Main behind the screen before the action"});
    loader.ForceDestroyLoadingScreen();
    Load(false, finished);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(shown.size(), 1u);
}

#ifdef GAME_DEVELOPER_TOOLS
// A battle a test scene entered leads back to that scene whatever way out is
// taken (its action never runs), once; from any other scene, or with no test
// scene to come back to, the main scene loads.
TEST_F(CheckAndLoadMainSceneTest, LeavingATestBattleGoesBackToItsTestScene) {
    AddEmptyScene("Dungeon", 1);
    AddEmptyScene("TestPvP", 1);
    struct Case {
        const char* label;
        const char* from;
        bool enteredFromTestScene;
        const char* loaded;
        int actions;
        bool stillToComeBackTo;
    };
    const Case cases[] = {
        {"a test battle", "Dungeon", true, "TestPvP", 0, false},
        {"a battle of the game", "Dungeon", false, "Main", 1, false},
        {"a scene that is no battle", "Elsewhere", true, "Main", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        features::DevSandbox::Leave();
        if (c.enteredFromTestScene) features::DevSandbox::ComeBackTo("TestPvP");
        Enter(c.from);
        int finished = 0;
        Load(false, finished);
        for (int i = 0; i < 300 && loader.CurrentSceneName() == c.from; ++i) Frame();
        for (int i = 0; i < 100 && loader.CurrentRequest().has_value(); ++i) Frame();
        EXPECT_EQ(loader.CurrentSceneName(), c.loaded);
        EXPECT_EQ(finished, c.actions);
        // Taken once: the next battle of the game leads to the main scene.
        EXPECT_EQ(features::DevSandbox::TakeSceneToComeBackTo().has_value(), c.stillToComeBackTo);
        loader.ForceDestroyLoadingScreen();
    }
    features::DevSandbox::Leave();
}
#endif

}  // namespace GAME_FILE_LOCAL
