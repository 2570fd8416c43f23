#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/game/GameRun.h"

namespace test_support {

// What one run of the game inside the test process showed.
struct GamePlayed {
    int status = -1;
    std::string out;  // what the game printed
    std::string err;  // standard error, captured
    std::string log;  // the data folder's game.log
};

// One unthrottled run of the game on the shipped content, with the command
// line's arguments, in its own data folder: headless, or in a window of
// SDL's dummy video driver. `watch` sees every frame.
GamePlayed PlayGame(const std::filesystem::path& dataDir, std::vector<std::string> arguments,
                    const app_main::FrameWatch& watch = {}, bool windowed = false);

// A new install's first start in the data folder, headless, with the
// arguments given: the first battle's lesson played to the hub
// (tests/e2e/first-battle.jsonl), so that the next start of the folder goes
// from the title to the hub.
GamePlayed PlayTheFirstBattle(const std::filesystem::path& dataDir, std::vector<std::string> arguments = {});

}  // namespace test_support
