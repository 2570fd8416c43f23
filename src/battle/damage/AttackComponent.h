#pragma once

#include <cstdint>
#include <optional>

#include "battle/damage/StatChanges.h"
#include "config/stats/StatsCap.h"
#include "core/ecs/IComponent.h"

namespace config {
class AbsHeroData;
class EntityAbilities;
}  // namespace config

namespace battle {

// A fighter's offensive stats. As in the health component, each stat is its
// base, the bonus its setter keeps (a proportion of the base for attack, a
// difference for the others) and the changes modifiers add one by one, read
// in that order and then clamped; a setter makes the stat read the written
// value with the changes in force. The stats without a setter are their
// base, clamped.
class AttackComponent final : public core::IComponent {
public:
    // The stats modifiers change one change at a time.
    enum class Stat : int32_t {
        CritChance,
        SkillCritChance,
        AttackDamage,
        CritDamageMul,
        SkillCritDamageMul,
        SkillDamage,
        HpPerHit,
    };

    // The hero data is not read. No caps without a stats cap.
    AttackComponent(config::AbsHeroData& heroData, const config::EntityAbilities& abilities,
                    const config::StatsCap* statsCap);

    // Both at most the crit-rate cap.
    float CurCritChance() const;
    void SetCurCritChance(float value);
    float CurSkillCritChance() const;
    void SetCurSkillCritChance(float value);
    // At least 0. Written only while the base is not 0.
    float CurAttackDamage() const;
    void SetCurAttackDamage(float value);
    float CurCritDamageMul() const;
    void SetCurCritDamageMul(float value);
    float CurSkillCritDamageMul() const;
    void SetCurSkillCritDamageMul(float value);
    float CurSkillDamage() const;
    void SetCurSkillDamage(float value);
    float CurHpPerHit() const;
    void SetCurHpPerHit(float value);

    float CurDamageAgainstBoss() const { return originalDamageAgainstBoss; }
    // At most the attack-speed cap.
    float CurAttackSpeed() const;
    float BonusAttackSpeed() const { return originalBonusAttackSpeed; }
    // At most the cooldown-reduction cap.
    float CurCooldownReduction() const;
    // Between 0 and the life-steal cap.
    float CurLifeSteal() const;
    float CurMissChance() const;
    float CurHpPercentPerKill() const { return originalHpPercentPerKill; }

    // Puts a modifier's change in force; the handle takes it back.
    StatChangeHandle AddChange(Stat stat, float amount) { return changes_.Add(stat, amount); }
    // False when no change has the handle.
    bool RemoveChange(StatChangeHandle handle) { return changes_.Remove(handle); }

    float originalCritChance;
    float originalAttackDamage;
    float originalCritDamageMul;
    float originalSkillDamage;
    float originalHpPerHit;
    // Bonus factor against the boss (0.3 = +30 %).
    float originalDamageAgainstBoss;
    float originalAttackSpeed;
    float originalCooldownReduction;
    float originalLifeSteal;
    float originalMissChance;
    float originalHpPercentPerKill;
    // In percent.
    float originalBonusAttackSpeed;
    float originalSkillCritChance;
    float originalSkillCritDmg;
    float originalPvpDamageBonus;
    // The arena bonus in force.
    float CurPvpDamageBonus;

private:
    std::optional<config::StatsCap> sc_;
    float critRateDiff_ = 0.0f;
    float critDamageMulDiff_ = 0.0f;
    float skillCritRateDiff_ = 0.0f;
    float skillCritDamageMulDiff_ = 0.0f;
    float attackDamageDiffProp_ = 0.0f;
    float skillDamageDiff_ = 0.0f;
    float hpPerHitDiff_ = 0.0f;
    StatChanges<Stat> changes_;
};

}  // namespace battle
