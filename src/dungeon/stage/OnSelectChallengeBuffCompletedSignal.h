#pragma once

#include "core/signals/Signal.h"

namespace dungeon {

// Raised by the daily challenge when the player has picked a round buff.
// The daily challenge's signal manager holds the instance; the level-up
// stage activator listens to it.
struct OnSelectChallengeBuffCompletedSignal : core::Signal<> {};

}  // namespace dungeon
