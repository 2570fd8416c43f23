/*
 * Holds the offensive stats read from the abilities at construction and computes the current
 * values on demand. Getters combine the base, the setter's bonus and the changes in force through
 * changes_, then apply a cap or floor where the stat has one. Setters work backwards from the
 * wanted value to the bonus, so the base is never overwritten. A change added or removed later
 * therefore shows at the next read without any recalculation.
 */
#include "battle/damage/AttackComponent.h"

#include <algorithm>

#include "config/stats/EntityAbilities.h"

namespace battle {

using config::StatsCap;

// CurPvpDamageBonus copies originalPvpDamageBonus, which works because that member is declared
// earlier in the class; members are initialised in declaration order.
AttackComponent::AttackComponent(config::AbsHeroData&, const config::EntityAbilities& abilities,
                                 const config::StatsCap* statsCap)
    : originalCritChance(static_cast<float>(abilities.FinalCritChance())),
      originalAttackDamage(static_cast<float>(abilities.FinalAttack())),
      originalCritDamageMul(static_cast<float>(abilities.FinalCritDamage())),
      originalSkillDamage(static_cast<float>(abilities.FinalSkillDamage())),
      originalHpPerHit(static_cast<float>(abilities.FinalHpPerHit())),
      originalDamageAgainstBoss(static_cast<float>(abilities.FinalDamageAgainstBoss())),
      originalAttackSpeed(static_cast<float>(abilities.FinalAttackSpeed())),
      originalCooldownReduction(static_cast<float>(abilities.FinalCooldownReduction())),
      originalLifeSteal(static_cast<float>(abilities.FinalLifeSteal())),
      originalMissChance(static_cast<float>(abilities.FinalMissChance())),
      originalHpPercentPerKill(static_cast<float>(abilities.FinalHpPercentPerKill())),
      originalBonusAttackSpeed(static_cast<float>(abilities.BonusAttackSpeed)),
      originalSkillCritChance(static_cast<float>(abilities.FinalSkilLCritChance())),
      originalSkillCritDmg(static_cast<float>(abilities.FinalSkillCritDamage())),
      originalPvpDamageBonus(static_cast<float>(abilities.FinalBonusPvpDamage())),
      CurPvpDamageBonus(originalPvpDamageBonus) {
    // The caps are copied, so the caller's object need not outlive the component, and later edits
    // to it have no effect here.
    if (statsCap) sc_ = *statsCap;
}

float AttackComponent::CurCritChance() const {
    return CapStat(changes_.Additive(Stat::CritChance, originalCritChance, critRateDiff_), sc_, &StatsCap::critRate);
}

// With base 0.2 and a change of 0.1 in force, writing 0.5 keeps a difference of 0.2; once the
// change is removed the stat reads 0.4. The value is stored without the cap, so writing 0.9 under
// a cap of 0.6 reads 0.6, and a later change of -0.2 still reads 0.6.
void AttackComponent::SetCurCritChance(float value) {
    critRateDiff_ = changes_.DiffFor(Stat::CritChance, originalCritChance, value);
}

// Shares the critRate cap with the normal crit chance but has its own base, difference and
// changes.
float AttackComponent::CurSkillCritChance() const {
    return CapStat(changes_.Additive(Stat::SkillCritChance, originalSkillCritChance, skillCritRateDiff_), sc_,
                   &StatsCap::critRate);
}

void AttackComponent::SetCurSkillCritChance(float value) {
    skillCritRateDiff_ = changes_.DiffFor(Stat::SkillCritChance, originalSkillCritChance, value);
}

// Attack scales with its base, and a base of 0 has no proportion to scale, hence the flag passed
// along. The floor keeps large negative changes from turning damage below 0.
float AttackComponent::CurAttackDamage() const {
    return std::max(0.0f, changes_.Proportional(Stat::AttackDamage, originalAttackDamage, attackDamageDiffProp_,
                                                originalAttackDamage != 0.0f));
}

void AttackComponent::SetCurAttackDamage(float value) {
    // With base 100 and no changes, writing 150 keeps a proportion of 0.5. Without a result the
    // previous proportion stays, so the write has no effect.
    if (const auto prop =
            changes_.PropFor(Stat::AttackDamage, originalAttackDamage, value, originalAttackDamage != 0.0f)) {
        attackDamageDiffProp_ = *prop;
    }
}

// Neither capped nor floored here, unlike the crit chance; the same goes for the skill crit
// multiplier, skill damage and HP per hit.
float AttackComponent::CurCritDamageMul() const {
    return changes_.Additive(Stat::CritDamageMul, originalCritDamageMul, critDamageMulDiff_);
}

void AttackComponent::SetCurCritDamageMul(float value) {
    critDamageMulDiff_ = changes_.DiffFor(Stat::CritDamageMul, originalCritDamageMul, value);
}

float AttackComponent::CurSkillCritDamageMul() const {
    return changes_.Additive(Stat::SkillCritDamageMul, originalSkillCritDmg, skillCritDamageMulDiff_);
}

void AttackComponent::SetCurSkillCritDamageMul(float value) {
    skillCritDamageMulDiff_ = changes_.DiffFor(Stat::SkillCritDamageMul, originalSkillCritDmg, value);
}

float AttackComponent::CurSkillDamage() const {
    return changes_.Additive(Stat::SkillDamage, originalSkillDamage, skillDamageDiff_);
}

void AttackComponent::SetCurSkillDamage(float value) {
    skillDamageDiff_ = changes_.DiffFor(Stat::SkillDamage, originalSkillDamage, value);
}

float AttackComponent::CurHpPerHit() const {
    return changes_.Additive(Stat::HpPerHit, originalHpPerHit, hpPerHitDiff_);
}

void AttackComponent::SetCurHpPerHit(float value) {
    hpPerHitDiff_ = changes_.DiffFor(Stat::HpPerHit, originalHpPerHit, value);
}

// Reads the base alone: Stat has no entry for attack speed, so AddChange cannot alter it. Cooldown
// reduction, life steal and miss chance work the same way.
float AttackComponent::CurAttackSpeed() const { return CapStat(originalAttackSpeed, sc_, &StatsCap::atkSpeed); }

float AttackComponent::CurCooldownReduction() const {
    return CapStat(originalCooldownReduction, sc_, &StatsCap::cooldownReduction);
}

float AttackComponent::CurLifeSteal() const {
    // A negative base is raised to 0 before the cap is applied, so -0.1 reads as 0.
    return CapStat(std::max(originalLifeSteal, 0.0f), sc_, &StatsCap::lifeSteal);
}

// Only the lower bound is enforced; no cap from sc_ applies.
float AttackComponent::CurMissChance() const { return std::max(originalMissChance, 0.0f); }

}  // namespace battle
