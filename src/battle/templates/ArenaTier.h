#pragma once

#include <cstdint>

namespace battle {

// The tiers of the arena; the duel's champion AI serves every tier.
enum class ArenaTier : int32_t {
    UNDIFINED = -1,
    BRONZE = 0,
    SILVER = 1,
    GOLD = 2,
    PLATINUM = 3,
    DIAMOND = 4,
    CHAMPION = 5,
};

}  // namespace battle
