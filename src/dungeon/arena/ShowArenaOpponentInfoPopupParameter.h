#pragma once

#include <cstdint>
#include <string>

namespace dungeon {

// The opponent's card the duel's opening shows while the camera presents
// the opponent: its display name, hero level and total power, and its rank
// (tier, division, and the MMR rank shown for a champion).
struct ShowArenaOpponentInfoPopupParameter {
    std::string UserName;
    int32_t Level = 1;
    int32_t Power = 0;
    int32_t Tier = 0;
    int32_t Division = 5;
    int32_t Mmr = 0;
};

}  // namespace dungeon
