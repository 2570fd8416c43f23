#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace skills {

// The stats a skill's tactic rune may change. An active skill's row names
// one by its exact member name in its tacticRuneStatsType text.
enum class ModifierStats : int32_t {
    Undefined = 0,
    BurnSuccessRate = 1,
    KnockbackSuccessRate = 2,
    DefSuccessRate = 3,
    AttackBonusSuccessRate = 4,
    IgnoreDefRate = 5,
    CritRate = 6,
    MoveSuccessRate = 7,
    CursedSuccessRate = 8,
    ColdBurnSuccessRate = 9,
    ShockSuccessRate = 10,
    SkillCritRate = 11,
    DarkArcaneDuration = 12,
};

constexpr auto EnumNames(ModifierStats) {
    using E = ModifierStats;
    return helpers::MakeEnumNames<E>("ModifierStats", {
        {E::Undefined, "Undefined"},
        {E::BurnSuccessRate, "BurnSuccessRate"},
        {E::KnockbackSuccessRate, "KnockbackSuccessRate"},
        {E::DefSuccessRate, "DefSuccessRate"},
        {E::AttackBonusSuccessRate, "AttackBonusSuccessRate"},
        {E::IgnoreDefRate, "IgnoreDefRate"},
        {E::CritRate, "CritRate"},
        {E::MoveSuccessRate, "MoveSuccessRate"},
        {E::CursedSuccessRate, "CursedSuccessRate"},
        {E::ColdBurnSuccessRate, "ColdBurnSuccessRate"},
        {E::ShockSuccessRate, "ShockSuccessRate"},
        {E::SkillCritRate, "SkillCritRate"},
        {E::DarkArcaneDuration, "DarkArcaneDuration"},
    });
}

}  // namespace skills
