#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// The shipped build serves everything from its own resources: the game
// registers the bundle store with the shipped (empty) asset-version table and
// takes the built-in resources' start-up step.
TEST(AssetsInTheRunningGame, TheShippedBuildUsesItsOwnResourcesAndAnEmptyBundleTable) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    options.frames = 150;
    options.dataDir = data.Path().string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, 0) << out.str();
    std::ifstream in(data.Path() / "game.log");
    std::ostringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Assets: Resources mode, 0 bundles in the table\n"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("Not found bundle with"), std::string::npos);
}

}  // namespace
