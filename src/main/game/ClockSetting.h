#pragma once

#include <string>

namespace platform {
class Settings;
}
namespace platform::engine {
class Platform;
}

namespace app_main {

// The setting that starts the game's clocks at an instant, in UTC
// ("2026-01-01T09:00:00Z"): from there the wall and the monotonic clock move
// 20 ms a tick, so a whole run, its saves included, repeats. Developer
// builds only; other builds say they leave it aside.
inline constexpr const char* kClockStartSetting = "clock.startUtc";

// Starts the platform's clocks as the setting asks, before anything reads
// them. Answers why the setting cannot be used; empty when it was used or
// not given.
std::string StartClocksAsSet(platform::engine::Platform& platform, const platform::Settings& settings);

}  // namespace app_main
