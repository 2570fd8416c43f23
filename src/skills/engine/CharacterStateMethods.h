#pragma once

#include <array>
#include <cstdint>

#include "helpers/EnumNames.h"
#include "skills/engine/Character.h"

namespace skills {

constexpr auto EnumNames(Character::CharacterState) {
    using enum Character::CharacterState;
    return helpers::MakeEnumNames<Character::CharacterState>("CharacterState", {{Constructor, "Constructor"},
                                                                                {Default, "Default"},
                                                                                {Knockback, "Knockback"},
                                                                                {Knockdown, "Knockdown"},
                                                                                {Root, "Root"},
                                                                                {Stun, "Stun"},
                                                                                {Shackle, "Shackle"},
                                                                                {Petrified, "Petrified"},
                                                                                {Freeze, "Freeze"},
                                                                                {Vanish, "Vanish"},
                                                                                {Immune, "Immune"},
                                                                                {Immaterial, "Immaterial"},
                                                                                {Death, "Death"}});
}

// Which control states block the fighter's input. The battle world's input
// and AI ask before accepting a move or a cast.
class CharacterStateMethods {
public:
    using CharacterState = Character::CharacterState;

    static constexpr std::array INPUT_BLOCKED{CharacterState::Knockback, CharacterState::Knockdown,
                                              CharacterState::Root,      CharacterState::Stun,
                                              CharacterState::Shackle,   CharacterState::Freeze,
                                              CharacterState::Death};
    static constexpr std::array INPUT_ALLOWED{CharacterState::Default, CharacterState::Petrified,
                                              CharacterState::Vanish, CharacterState::Immune,
                                              CharacterState::Immaterial};

    static constexpr int32_t Rank(CharacterState state) { return static_cast<int32_t>(state); }
    // The state whose value is rank; the tag is always Constructor and is
    // ignored. A rank without a named state stays that number.
    static constexpr CharacterState From(CharacterState tag, int32_t rank) { return static_cast<CharacterState>(rank); }
    // A value without a named state (9, 45) is not input-blocked.
    static bool IsInputBlocked(CharacterState state);
};

}  // namespace skills
