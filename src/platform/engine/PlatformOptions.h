#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Window.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {

// What the command line asks of the platform.
struct PlatformOptions {
    bool headless = false;  // never open a window
    bool fast = false;      // ticks run unthrottled; real time follows the ticks
    std::optional<std::string> dataDir;  // instead of the user's data folder
    std::optional<std::string> script{};  // an input script played into the input
    // Takes the script's lines that are no tap, key or drag (see
    // ScriptedInput::OtherLineReader); without it such lines are errors.
    std::function<void(const json::Json& line, bool first)> otherScriptLines{};
    WindowSize window = kDefaultWindowSize;  // the window's, or the headless frames', size
};

}  // namespace platform::engine
