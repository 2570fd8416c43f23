#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/loading/LoadingSceneView.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// What the frames showed of the battle's load.
struct LoadWatch {
    int frame = 0;
    int firstScreenFrame = -1;
    int lastScreenFrame = -1;
    int firstBattleFrame = -1;
    std::string lastPercentage;

    void AfterFrame(const platform::engine::Scene& scene) {
        ++frame;
        if (const platform::engine::SceneObject* screen = scene.FindRoot("LoadingScreen")) {
            if (firstScreenFrame < 0) firstScreenFrame = frame;
            lastScreenFrame = frame;
            if (const auto* percentage = screen->FindChild("Percentage"))
                lastPercentage = percentage->GetComponent<platform::ui::Label>()->text;
        }
        if (firstBattleFrame < 0 && scene.FindRoot("DungeonContext") != nullptr) firstBattleFrame = frame;
    }
};

// `game --headless` loads node 1's battle through the scene loader: the
// loading screen shows first, the bar fills over at least a second, the
// battle scene comes in behind it and the screen goes once the battle is
// set up.
TEST(SceneLoadingInTheRunningGameTest, TheBattleLoadsBehindTheLoadingScreen) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = (data.Path() / "save").string();
    options.frames = 200;
    options.autoPlay = false;
    LoadWatch watch;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                         [&watch](platform::engine::Scene& scene) { watch.AfterFrame(scene); });
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << out.str() << err;
    // The screen first shows once the title has been tapped, for the main scene.
    EXPECT_GT(watch.firstScreenFrame, 0) << err;
    EXPECT_GE(watch.firstBattleFrame, 30) << "a second at least behind the screen";
    EXPECT_GT(watch.lastScreenFrame, watch.firstBattleFrame) << "the screen stays until the battle is set up";
    EXPECT_LT(watch.lastScreenFrame, 200) << "and goes then";
    EXPECT_EQ(watch.lastPercentage, "100%");
}

}  // namespace GAME_FILE_LOCAL
