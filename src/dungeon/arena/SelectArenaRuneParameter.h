#pragma once

#include <optional>

#include "config/dungeon/arena/ArenaConfig.h"

namespace dungeon {

// The runes of a duel: the player's side's and the opponent's; an empty
// opponent's rune is drawn when the pair is applied.
struct SelectArenaRuneParameter {
    std::optional<config::ArenaRuneInfo> allianecRune;
    std::optional<config::ArenaRuneInfo> enemyRune;
};

}  // namespace dungeon
