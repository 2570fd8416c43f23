/*
 * Runs the game inside the test process and gathers its status, printed output, standard error and
 * log. PlayTheFirstBattle only adds a script to the arguments and goes through PlayGame.
 */
#include "support/main/GameInProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "main/game/GameOptions.h"
#include "support/platform/ScopedEnvironment.h"

namespace test_support {

GamePlayed PlayGame(const std::filesystem::path& dataDir, std::vector<std::string> arguments,
                    const app_main::FrameWatch& watch, bool windowed) {
    ScopedEnvironment environment;
    if (windowed) {
        environment.Set("DISPLAY", ":windowed-test");
        environment.Set("SDL_VIDEODRIVER", "dummy");
        environment.Set("SDL_AUDIODRIVER", "dummy");
    } else {
        arguments.push_back("--headless");
    }
    arguments.insert(arguments.end(), {"--fast", "--data-dir", dataDir.string()});
    const app_main::ParsedOptions parsed = app_main::ParseGameOptions(arguments);
    // EXPECT notes the failure and carries on to the run; gtest's ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    std::ostringstream out;
    // Capture starts just before the run and must be ended by GetCapturedStderr, which also hands
    // over the text.
    testing::internal::CaptureStderr();
    GamePlayed played;
    played.status =
        app_main::RunGame(parsed.options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out, watch);
    played.err = testing::internal::GetCapturedStderr();
    played.out = out.str();
    // Read only once RunGame has returned. If the file does not exist, nothing is inserted and the
    // log stays empty.
    std::ifstream log(dataDir / "game.log", std::ios::binary);
    std::ostringstream text;
    text << log.rdbuf();
    played.log = text.str();
    return played;
}

GamePlayed PlayTheFirstBattle(const std::filesystem::path& dataDir, std::vector<std::string> arguments) {
    const std::filesystem::path script = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "e2e" / "first-battle.jsonl";
    arguments.insert(arguments.end(), {"--script", script.string()});
    return PlayGame(dataDir, std::move(arguments));
}

}  // namespace test_support
