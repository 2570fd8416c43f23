#pragma once

#include "core/signals/Signal.h"

namespace dungeon {

// The application's tower popup, opened when the player leaves a tower
// battle.
struct ShowBloodyTowerPopupSignal : core::Signal<> {};

}  // namespace dungeon
