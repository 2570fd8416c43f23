#pragma once

#include "core/signals/Signal.h"

namespace features {

// Asks the arena's leaderboard command for the boards again.
struct GetArenaLeaderBoardDataSignal : core::Signal<> {};

}  // namespace features
