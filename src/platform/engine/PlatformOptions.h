#pragma once

#include <optional>
#include <string>

namespace platform::engine {

// What the command line asks of the platform.
struct PlatformOptions {
    bool headless = false;  // never open a window
    bool fast = false;      // ticks run unthrottled; real time follows the ticks
    std::optional<std::string> dataDir;  // instead of the user's data folder
    std::optional<std::string> script{};  // an input script played into the input
};

}  // namespace platform::engine
