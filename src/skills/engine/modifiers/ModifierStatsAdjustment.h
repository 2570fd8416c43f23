#pragma once

namespace skills {

// A skill's single point where a configured value of one of its status
// effects (the "origin") is looked up for the hero that owns the skill: the
// skill's buffs pass their values through it, and the skill behaviours pass
// the success rates of their on-hit modifiers. Each operation returns the
// origin, or a value from the hero's skill tables that replaces it.
class ModifierStatsAdjustment {
public:
    virtual ~ModifierStatsAdjustment() = default;

    virtual float AdjustBurnSuccessRate(float origin) const = 0;
    virtual float AdjustKnockbackSuccessRate(float origin) const = 0;
    virtual float AdjustDefSuccessRate(float origin) const = 0;
    virtual float AdjustAttackBonusSuccessRate(float origin) const = 0;
    virtual float AdjustReduceDamagePercentageReduction(float origin) const = 0;
    virtual float AdjustAttackBonus(float origin) const = 0;
    virtual float AdjustCritDamageOverrideMultiplier(float origin) const = 0;
    virtual float AdjustAttackOverrideBonus(float origin) const = 0;
    virtual float AdjustCritRateOverride(float origin) const = 0;
    virtual float AdjustMaxHpOverride(float origin) const = 0;
    virtual float AdjustDefOverride(float origin) const = 0;
    virtual float AdjustMagicResistOverride(float origin) const = 0;
    // The chance that a melee skill hit ignores the target's defence.
    virtual float AdjustIgnoreDefChance(float origin) const = 0;
    virtual float AdjustMoveSuccessRate(float origin) const = 0;
    virtual float AdjustCursedSuccessRate(float origin) const = 0;
    virtual float AdjustColdBurnSuccessRate(float origin) const = 0;
    virtual float AdjustShockSuccessRate(float origin) const = 0;
    virtual float AdjustSkillCritRate(float origin) const = 0;
    // The skill duration a DarkArcane buff gains per kill.
    virtual float AdjustDarkArcaneDurationExtension(float origin) const = 0;
    // Whether a maximum-health override also refills the health.
    virtual bool AutoRecoveryHpAfterAdjust() const = 0;
};

}  // namespace skills
