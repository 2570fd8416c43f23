#pragma once

#include <map>

#include "config/heroes/AbsHeroConfig.h"
#include "helpers/EnumNames.h"

namespace config {

// The extra numbers a skill factory can give a skill beyond its base row.
enum class SkillExtraStatType : int32_t {
    scalePower = 0,
    cooldown = 1,
    hpThreshold = 2,
    attackBonus = 3,
    defBonus = 4,
    dmgReceiveBonus = 5,
    skillDmgBonus = 6,
    hpRecover = 7,
    duration = 8,
    dodgeBonus = 9,
    cdReduction = 10,
    additionalDmg = 11,
};

constexpr auto EnumNames(SkillExtraStatType) {
    using E = SkillExtraStatType;
    return helpers::MakeEnumNames<E>("SkillExtraStatType", {
        {E::scalePower, "scalePower"},
        {E::cooldown, "cooldown"},
        {E::hpThreshold, "hpThreshold"},
        {E::attackBonus, "attackBonus"},
        {E::defBonus, "defBonus"},
        {E::dmgReceiveBonus, "dmgReceiveBonus"},
        {E::skillDmgBonus, "skillDmgBonus"},
        {E::hpRecover, "hpRecover"},
        {E::duration, "duration"},
        {E::dodgeBonus, "dodgeBonus"},
        {E::cdReduction, "cdReduction"},
        {E::additionalDmg, "additionalDmg"},
    });
}

// The skill record the skill factories hand to a skill: its base row and its
// extra stats.
struct AdvancedSkillStats {
    // A zeroed base row.
    AdvancedSkillStats() = default;
    // A copy of a table's row: the skill may adjust its own numbers without
    // touching the table, and a cast allocates nothing for it.
    explicit AdvancedSkillStats(const AbsHeroConfig::SkillStats& row) : baseStats(row) {}

    AbsHeroConfig::SkillStats baseStats;
    std::map<SkillExtraStatType, double> extraStats;
};

}  // namespace config
