#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Window.h"

namespace app_main {

// What the command line asks of one run of the game.
struct GameOptions {
    bool headless = false;
    bool fast = false;
    bool help = false;
    bool version = false;
    bool checkContent = false;  // check the content and exit
    std::optional<std::string> dataDir;
    // The window's size, and the headless frames' (screenshots too).
    platform::engine::WindowSize window = platform::engine::kDefaultWindowSize;
    std::optional<int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;   // stop after this many simulated seconds
    std::optional<std::string> screenshot;  // write a frame here as a PNG
    // The battle second the screenshot is taken at; by default when the
    // result popup opens (the last frame when none opens).
    std::optional<double> screenshotAt;
    std::optional<std::string> script;      // play this input script
    std::optional<std::string> record;      // write the run's input here as a script
    // The world-map node entered straight from the title; without it the
    // entry a script (a record) names, else none: the player walks from the hub.
    std::optional<int32_t> node;
    std::optional<int32_t> floor;           // a tower floor entered instead of a node
    std::optional<int32_t> seed;            // the battle's seed; else the script's, else drawn once
    // The hero fights by itself (--auto) or is played (--manual); by default
    // auto-play headless, played in a window.
    std::optional<bool> autoPlay;
    std::optional<std::string> stateHash;   // write the battle's state hash here, a line a step
    // Settings given as key=value, over the data folder's settings file.
    std::vector<std::string> settings;
    // A test's switch: a sub-system throws while the game starts.
    bool failStartUp = false;
#ifdef GAME_DEVELOPER_TOOLS
    // Roll this many pieces of "random:ID" or "dungeon:ID" from --seed,
    // print the drop sampling report and exit.
    std::optional<std::string> dropSample;
    int32_t dropSampleCount = 1000;
    // Write the gift codes of this feed into --data-dir's cloud as its
    // operator, print each code's answer and exit.
    std::optional<std::string> importGiftCodes;
#endif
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

// A world-map node or a tower floor is asked for: the run enters it straight
// from the title.
bool AsksForDirectEntry(const GameOptions& options);

// Without a stop the session ends with its play: the direct entry of a node
// or floor once the hub is reached after it; the road a script walks (the
// demonstration's, headless) once the script is played and no battle is on.
// In a window without a script, the player quits.
bool EndsWithTheRun(const GameOptions& options);

}  // namespace app_main
