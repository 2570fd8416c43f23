#pragma once

#include <functional>

#include "dungeon/ports/ApplicationSignals.h"

namespace features {

// Where the developer test battles take their seeds: the watched run of the
// game hands out its own, as for every other battle; none leaves the battle
// to the clock.
struct DevBattleSeed {
    std::function<dungeon::BattleSeed()> next;

    dungeon::BattleSeed Next() const { return next ? next() : dungeon::BattleSeed{}; }
};

}  // namespace features
