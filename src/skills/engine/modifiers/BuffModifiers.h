#pragma once

#include <memory>

namespace skills {

class Buff;
class Modifier;
class ModifierEntity;

// The hero's adjustments of buff values, held by the skill assembly; each
// maps a value of the buff for the hero that owns the skill.
class ModifierStatsAdjustment {
public:
    virtual ~ModifierStatsAdjustment() = default;

    virtual float AdjustAttackBonus(float bonus) const = 0;
    virtual float AdjustAttackOverrideBonus(float bonus) const = 0;
    virtual float AdjustCritDamageOverrideMultiplier(float multiplier) const = 0;
    virtual float AdjustCritRateOverride(float rate) const = 0;
    virtual float AdjustMaxHpOverride(float percentage) const = 0;
    // Whether the health refills after a maximum-health override.
    virtual bool AutoRecoveryHpAfterAdjust() const = 0;
    virtual float AdjustDefOverride(float percentage) const = 0;
    virtual float AdjustMagicResistOverride(float percentage) const = 0;
    virtual float AdjustReduceDamagePercentageReduction(float reduction) const = 0;
    virtual float AdjustSkillCritRate(float rate) const = 0;
    virtual float AdjustDarkArcaneDurationExtension(float extension) const = 0;
};

// The fighters of one buff's modifier and what the buff's skill lends it.
struct BuffModifierSources {
    const ModifierEntity& caster;
    ModifierEntity& target;
    // The power of the casting skill, given to the shouts and blessings.
    float scalePower = 1.0f;
    // Shared: the records of the modifier read the adjusted values live.
    std::shared_ptr<const ModifierStatsAdjustment> adjustment;
};

// The modifier a buff puts on one target, one kind per buff type. The
// modifier's record reads the buff's values through the buff when it asks
// for them, so setters called on the buff later are seen. The success roll
// is the caller's. Fails with "Cannot create buff of type: " followed by the
// type for the kinds no buff makes (Cursed, Freeze, Scream, ColdBurn,
// Shock, Bleed, BloodBond, Frost, Bubble), and with an argument error for a
// record that is not of its type's class or a missing adjustment.
std::shared_ptr<Modifier> CreateModifierOfBuff(const std::shared_ptr<const Buff>& buff,
                                               const BuffModifierSources& sources);

}  // namespace skills
