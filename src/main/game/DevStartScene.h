#pragma once

#include <string>

namespace platform {
class Settings;
}

namespace app_main {

// The setting that makes the boot go to the developer scene instead of the
// title ("dev.startScene=DevScene"). Developer builds only; other builds say
// they leave it aside.
inline constexpr const char* kDevStartSceneSetting = "dev.startScene";

// Why the setting cannot be used; empty when it can or is not given.
// Release builds warn that they ignore it.
std::string CheckDevStartScene(const platform::Settings& settings);

// Whether the boot loads the developer scene first.
bool StartsInDevScene(const platform::Settings& settings);

}  // namespace app_main
