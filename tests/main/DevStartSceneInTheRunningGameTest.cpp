/*
 * Boots the game headless once for each value of the setting and notes which scenes turn up within
 * 120 frames. The frame callback collects two flags, which are compared with the case's
 * expectations together with the exit status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/UiEventSystem.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// The setting dev.startScene: DevScene makes the boot go to the developer
// scene instead of the title; another value stops the start and says why.
TEST(DevStartSceneInTheRunningGameTest, TheSettingChoosesTheFirstScene) {
    struct Case {
        const char* setting;
        bool starts;
        bool devScene;
        bool title;
    };
    // The null setting is the default boot, for which no setting is passed on. The last case names
    // a real scene but is still refused, so neither scene may appear.
    const Case cases[] = {
        {nullptr, true, false, true},
        {"dev.startScene=DevScene", true, true, false},
        {"dev.startScene=TitleScene", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "no setting");
        // Made anew for each case, so no boot finds the save of the one before.
        test_support::TempFolder data;
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        options.dataDir = (data.Path() / "save").string();
        options.frames = 120;
        if (c.setting) options.settings.push_back(c.setting);
        bool devScene = false;
        bool title = false;
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                             [&](platform::engine::Scene& scene) {
                                                 // Once seen, a scene stays noted even if a later
                                                 // frame has left it. A title that showed only
                                                 // briefly before the developer scene would therefore
                                                 // fail the second case.
                                                 devScene = devScene || platform::ui::FindByPath(scene, "UI_Camera/DevScene");
                                                 title = title || platform::ui::FindByPath(scene, "UI_Camera/TitleSceneView");
                                             });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status == 0, c.starts) << out.str() << err;
        EXPECT_EQ(devScene, c.devScene);
        EXPECT_EQ(title, c.title);
        if (!c.starts) {
            // Searches both streams, so the test doesn't depend on which of them carries the
            // message.
            EXPECT_NE((out.str() + err).find("the setting dev.startScene names no start scene"), std::string::npos)
                << err;
        }
    }
}

}  // namespace GAME_FILE_LOCAL
