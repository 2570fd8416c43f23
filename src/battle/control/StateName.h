#pragma once

#include <string_view>

namespace battle {

// The names of the states of every fighter's state machine. "Undefined" is
// also what the core machine reports as the state before the very first.
struct StateName {
    static constexpr std::string_view UNDEFINED = "Undefined";
    static constexpr std::string_view SPAWN = "Spawn";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view RUN = "Run";
    static constexpr std::string_view DASH = "Dash";
    static constexpr std::string_view JUMP_FALL = "JumpFall";
    static constexpr std::string_view BE_HIT = "BeHit";
    static constexpr std::string_view DIE = "Die";
    static constexpr std::string_view DASH_ATTACK_1 = "DashAttack1";
    static constexpr std::string_view JUMP_ATTACK_1 = "JumpAttack1";
    static constexpr std::string_view JUMP_ATTACK_2 = "JumpAttack2";
    static constexpr std::string_view COMBO_ATTACK = "ComboAttack";
    static constexpr std::string_view COMBO_ATTACK_1 = "ComboAttack1";
    static constexpr std::string_view COMBO_ATTACK_2 = "ComboAttack2";
    static constexpr std::string_view COMBO_ATTACK_3 = "ComboAttack3";
    static constexpr std::string_view COMBO_ATTACK_4 = "ComboAttack4";
    static constexpr std::string_view SKILL = "Skill";
    static constexpr std::string_view MODIFIER = "Modifier";
};

}  // namespace battle
