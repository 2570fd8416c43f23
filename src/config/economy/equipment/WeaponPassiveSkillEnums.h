/*
 * Numbers the weapon passive skills and their values, and pairs each member with its text name.
 * The two EnumNames overloads use their unnamed parameter just to select the enum. They share the
 * enums' namespace, so an unqualified call finds them by argument-dependent lookup.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// The passive skills a weapon can carry; the number is also the skill's
// number in the hero templates.
enum class WeaponPassiveSkillName : int32_t {
    // The numbers are written out so that inserting or reordering members cannot shift the others.
    // Zero is not a member, so a zero-initialized value names no skill.
    Shockwave = 500,
    LastStand = 501,
    Blastwave = 502,
    DeadlyHeal = 503,
    AutoHeal = 504,
    InnateFighter = 505,
    Weakness = 506,
    MagicArt = 507,
    Rage = 508,
    MagicBarrier = 509,
    HardMuscle = 510,
    ReflectAttack = 511,
    Endurance = 512,
    LastHope = 513,
    NaturalHealing = 514,
    AllIn = 515,
    BestFriend = 516,
    Mobility = 517,
    LegendaryHunter = 518,
};

constexpr auto EnumNames(WeaponPassiveSkillName) {
    using E = WeaponPassiveSkillName;
    // The names come from this list alone, so a new member needs a pair here as well as in the
    // enum.
    return helpers::MakeEnumNames<E>("WeaponPassiveSkillName", {
        {E::Shockwave, "Shockwave"},
        {E::LastStand, "LastStand"},
        {E::Blastwave, "Blastwave"},
        {E::DeadlyHeal, "DeadlyHeal"},
        {E::AutoHeal, "AutoHeal"},
        {E::InnateFighter, "InnateFighter"},
        {E::Weakness, "Weakness"},
        {E::MagicArt, "MagicArt"},
        {E::Rage, "Rage"},
        {E::MagicBarrier, "MagicBarrier"},
        {E::HardMuscle, "HardMuscle"},
        {E::ReflectAttack, "ReflectAttack"},
        {E::Endurance, "Endurance"},
        {E::LastHope, "LastHope"},
        {E::NaturalHealing, "NaturalHealing"},
        {E::AllIn, "AllIn"},
        {E::BestFriend, "BestFriend"},
        {E::Mobility, "Mobility"},
        {E::LegendaryHunter, "LegendaryHunter"},
    });
}

// The named values of a weapon passive skill at one level.
enum class WeaponPassiveSkillValueEnum : int32_t {
    // Numeric order does not group related values: scalePower is 4 and scalePower2 is 9, duration
    // is 6 and duration2 is 8.
    rawPower = 0,
    hpThreshold = 1,
    successRate = 2,
    hpPercent = 3,
    scalePower = 4,
    cooldown = 5,
    duration = 6,
    stack = 7,
    duration2 = 8,
    scalePower2 = 9,
};

constexpr auto EnumNames(WeaponPassiveSkillValueEnum) {
    using E = WeaponPassiveSkillValueEnum;
    // These names start in lower case like the members, and a parse by exact name depends on that
    // spelling.
    return helpers::MakeEnumNames<E>("WeaponPassiveSkillValueEnum", {
        {E::rawPower, "rawPower"},
        {E::hpThreshold, "hpThreshold"},
        {E::successRate, "successRate"},
        {E::hpPercent, "hpPercent"},
        {E::scalePower, "scalePower"},
        {E::cooldown, "cooldown"},
        {E::duration, "duration"},
        {E::stack, "stack"},
        {E::duration2, "duration2"},
        {E::scalePower2, "scalePower2"},
    });
}

}  // namespace config
