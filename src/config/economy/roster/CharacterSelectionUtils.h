#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// The hero groups as the hero roster codes them.
enum class CharacterCode : int32_t { Daz = 0, Ruzoz = 1, Dorav = 2, Mount = 3, Char5 = 4 };

constexpr auto EnumNames(CharacterCode) {
    using E = CharacterCode;
    return helpers::MakeEnumNames<E>("CharacterCode", {
        {E::Daz, "Daz"},
        {E::Ruzoz, "Ruzoz"},
        {E::Dorav, "Dorav"},
        {E::Mount, "Mount"},
        {E::Char5, "Char5"},
    });
}

struct CharacterSelectionUtils {
    // Groups 1 to 5; any other group throws core::ArgumentError "Undinfined "
    // and the group id.
    static CharacterCode GetCharacterCode(int32_t groupId);
    // The group id of a code: Daz 1 to Char5 5.
    static constexpr int32_t GetCharacterId(CharacterCode code) { return static_cast<int32_t>(code) + 1; }
};

}  // namespace config
