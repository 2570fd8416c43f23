#pragma once

#include <cstdint>

namespace app {

// The layout of the loading screen per game mode.
enum class LoadingModeType : int32_t { Normal = 0, DailyChallenge = 1, Arena = 2 };

}  // namespace app
