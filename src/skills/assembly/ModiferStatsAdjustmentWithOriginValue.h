#pragma once

#include "skills/engine/modifiers/ModifierStatsAdjustment.h"

namespace skills {

// The adjustment of skills that no hero build changes (monsters, pets, the
// plain skill factory's skills): every value stays as configured, and a
// maximum-health override does not refill the health.
class ModiferStatsAdjustmentWithOriginValue final : public ModifierStatsAdjustment {
public:
    float AdjustBurnSuccessRate(float origin) const override { return origin; }
    float AdjustKnockbackSuccessRate(float origin) const override { return origin; }
    float AdjustDefSuccessRate(float origin) const override { return origin; }
    float AdjustAttackBonusSuccessRate(float origin) const override { return origin; }
    float AdjustReduceDamagePercentageReduction(float origin) const override { return origin; }
    float AdjustAttackBonus(float origin) const override { return origin; }
    float AdjustCritDamageOverrideMultiplier(float origin) const override { return origin; }
    float AdjustAttackOverrideBonus(float origin) const override { return origin; }
    float AdjustCritRateOverride(float origin) const override { return origin; }
    // The configured percentage too: a maximum-health buff of a monster's
    // skill works as configured rather than failing inside the battle step.
    float AdjustMaxHpOverride(float origin) const override { return origin; }
    float AdjustDefOverride(float origin) const override { return origin; }
    float AdjustMagicResistOverride(float origin) const override { return origin; }
    float AdjustIgnoreDefChance(float origin) const override { return origin; }
    float AdjustMoveSuccessRate(float origin) const override { return origin; }
    float AdjustCursedSuccessRate(float origin) const override { return origin; }
    float AdjustColdBurnSuccessRate(float origin) const override { return origin; }
    float AdjustShockSuccessRate(float origin) const override { return origin; }
    float AdjustSkillCritRate(float origin) const override { return origin; }
    float AdjustDarkArcaneDurationExtension(float origin) const override { return origin; }
    bool AutoRecoveryHpAfterAdjust() const override { return false; }
};

}  // namespace skills
