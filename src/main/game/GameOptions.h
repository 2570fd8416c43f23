#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app_main {

// What the command line asks of one run of the game.
struct GameOptions {
    bool headless = false;
    bool fast = false;
    bool help = false;
    bool version = false;
    bool checkContent = false;  // check the content and exit
    std::optional<std::string> dataDir;
    std::optional<int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;   // stop after this many simulated seconds
    std::optional<std::string> screenshot;  // write the last frame here as a PNG
    std::optional<std::string> script;      // play this input script
    std::optional<std::string> record;      // write the run's input here as a script
};

// The result of reading the command line: the options, or the message that
// explains what was wrong with it.
struct ParsedOptions {
    GameOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage(const std::string& program);

}  // namespace app_main
