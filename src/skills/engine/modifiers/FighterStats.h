#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace skills {

// The numbers of a fighter's stat block that modifiers change.
enum class FighterStat : int32_t {
    Attack,                // current attack: a proportion of the base attack, at least 0
    Def,                   // current defence: a proportion of the base defence, at least 0
    MagicResist,           // a proportion of the base, between 0 and the stats cap
    MaxHealth,             // a proportion of the base maximum, at least 1
    CritChance,            // capped by the stats cap
    SkillCritChance,       // capped by the stats cap
    CritDamageMultiplier,  //
    SkillDamage,           // added to the power of skills cast while it is on
    DodgeChance,           //
    MagicDamageBarrier,    //
    DamageReduction,       //
    RunSpeed,              // between 0 and the maximum run speed
    KnockbackWeight,       // what a knockback's level must beat
    KnockdownWeight,       // what a knockdown's level must beat
};

constexpr auto EnumNames(FighterStat) {
    using enum FighterStat;
    return helpers::MakeEnumNames<FighterStat>("FighterStat", {{Attack, "Attack"},
                                                                {Def, "Def"},
                                                                {MagicResist, "MagicResist"},
                                                                {MaxHealth, "MaxHealth"},
                                                                {CritChance, "CritChance"},
                                                                {SkillCritChance, "SkillCritChance"},
                                                                {CritDamageMultiplier, "CritDamageMultiplier"},
                                                                {SkillDamage, "SkillDamage"},
                                                                {DodgeChance, "DodgeChance"},
                                                                {MagicDamageBarrier, "MagicDamageBarrier"},
                                                                {DamageReduction, "DamageReduction"},
                                                                {RunSpeed, "RunSpeed"},
                                                                {KnockbackWeight, "KnockbackWeight"},
                                                                {KnockdownWeight, "KnockdownWeight"}});
}

// The id of one change in force on a stat; unique per fighter.
using StatChangeId = int32_t;

// A fighter's stat block as its components keep it. Every change a modifier
// makes is kept as an entry of its own (as the run speed keeps its entries)
// and read on top of the base value, so a modifier that removes its entry
// gives back exactly what it added, in whatever order modifiers come and go
// and whatever the clamps cut in between: once no entry is left every stat
// reads its base value again.
class FighterStats {
public:
    virtual ~FighterStats() = default;

    // The base with every change in force, clamped as the stat is clamped
    // when read. The proportional stats (attack, defence, magic resistance,
    // maximum health) stay at their base while the base is 0.
    virtual float Current(FighterStat stat) const = 0;
    // The value without any change: the base attack, the base damage
    // reduction, the base run speed (clamped to 0 .. maximum run speed).
    virtual float Base(FighterStat stat) const = 0;
    virtual StatChangeId AddChange(FighterStat stat, float amount) = 0;
    // False when no change has the id.
    virtual bool RemoveChange(StatChangeId id) = 0;
};

}  // namespace skills
