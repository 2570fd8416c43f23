#pragma once

#include "core/signals/Signal.h"

namespace features {

// Asks the arena's leaderboard command for the boards again.
struct GetArenaLeaderBoardDataSignal : core::Signal<> {};

// The back key's routes to the arena screens.
struct CheckShowArenaPopupSignal : core::Signal<> {};
struct ReshowArenaUserInfoSignal : core::Signal<> {};

}  // namespace features
