#pragma once

#include <cstdint>

namespace features {

// The kind of card a draw is dealt on; the card faces are chosen by its
// number (DrawCardChangeTexture), so the values are fixed.
enum class DrawCardType : int32_t {
    WEAPON = 0,
    CHEST_ARMOR = 1,
    HELMET = 2,
    PANT = 3,
    AMULET = 4,
    RING = 5,
    COSMETIC_WEAPON = 6,
    COSMETIC_HELMET = 7,
    COSMETIC_CHEST_ARMOR = 8,
    COSMETIC_WING = 9,
    RUNE = 10,
    PET = 11,
    ORE_RUNE = 12,
    ANCIENT = 13,
};

}  // namespace features
