/*
 * Names the hero group numbers and converts between name and number by plain casts, without a
 * range check.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "helpers/EnumNames.h"

namespace config {

// The hero groups by name.
enum class CharacterName : int32_t {
    // The lowest int32_t keeps this value apart from 0 and the group numbers, so a zeroed id does
    // not read as Undefined.
    Undefined = std::numeric_limits<int32_t>::min(),
    Daz = 1,
    Ruzoz = 2,
    Dorav = 3,
    Char4 = 4,
};

constexpr auto EnumNames(CharacterName) {
    using E = CharacterName;
    return helpers::MakeEnumNames<E>("CharacterName", {
        {E::Undefined, "Undefined"},
        {E::Daz, "Daz"},
        {E::Ruzoz, "Ruzoz"},
        {E::Dorav, "Dorav"},
        {E::Char4, "Char4"},
    });
}

struct CharacterNameMethods {
    static int32_t IntValue(CharacterName characterName) { return static_cast<int32_t>(characterName); }
    // Any number passes through, named or not.
    static CharacterName ParseFromIntValue(int32_t value) { return static_cast<CharacterName>(value); }
};

}  // namespace config
