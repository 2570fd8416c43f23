#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/StatChanges.h"
#include "config/stats/StatsCap.h"
#include "core/ecs/IComponent.h"
#include "platform/memory/ObjectList.h"

namespace config {
class AbsHeroData;
class EntityAbilities;
}  // namespace config

namespace battle {

// Health a fighter regains: `point` per period, `time` the seconds gathered
// towards the next one.
struct AutoRecoveryHp {
    float point = 0.0f;
    float time = 0.0f;

    float Point() const { return point; }
};

// A fighter's defensive stats, its current health, the hits waiting for the
// damage system and its death bookkeeping. Each stat is its base from the
// stat block plus a bonus its setter keeps (as a proportion of the base for
// maximum health, defence and magic resistance, as a difference for the
// others), plus the changes modifiers add one by one; a read applies them in
// that order and then clamps. A setter sets the bonus so that the stat reads
// the written value with the changes in force, so reading, adjusting and
// writing back never counts a change twice.
class HealthComponent final : public core::IComponent {
public:
    // The stats modifiers change one change at a time.
    enum class Stat : int32_t { MaxHealth, Def, MagicResist, DamageReduction, MagicDamageBarrier, DodgeChance };

    // Bases from the stat block, full health, beatable as the fighter's basic
    // stats say (a missing basic-stats row throws core::NullReferenceError);
    // no caps without a stats cap.
    HealthComponent(config::AbsHeroData& heroData, const config::EntityAbilities& abilities,
                    const config::StatsCap* statsCap);
    HealthComponent(HealthComponent&&) = default;
    HealthComponent& operator=(HealthComponent&&) = default;

    // At least 1. Written only while the base is above 0.
    float MaxHealth() const;
    void SetMaxHealth(float value);
    float MaxHpForDisplay() const;
    float CurHealth() const { return curHealth_; }
    // Kept within 0 .. maximum health. A lower maximum lowers the health only
    // at its next write.
    void SetCurHealth(float value);
    // At least 0. Written only while the base is not 0.
    float CurDef() const;
    void SetCurDef(float value);
    // Between 0 and the cap. Written only while the base is not 0.
    float CurMagicResist() const;
    void SetCurMagicResist(float value);
    // At most the cap.
    float CurDamageReduction() const;
    void AddDamageReduction(float value) { damageReductionDiff_ += value; }
    float CurDamageBlockPerAttack() const { return originalDamageBlockPerAttack; }
    float CurMagicDamageBarrier() const;
    void SetCurMagicDamageBarrier(float value);
    float DodgeChance() const;
    void SetDodgeChance(float value);

    // Puts a modifier's change in force; the handle takes it back.
    StatChangeHandle AddChange(Stat stat, float amount) { return changes_.Add(stat, amount); }
    // False when no change has the handle.
    bool RemoveChange(StatChangeHandle handle) { return changes_.Remove(handle); }

    // Queues the hit for the damage system while the fighter is beatable;
    // otherwise it is dropped (a heal too).
    void ReceiveDamage(DamageInfo&& hit);
    bool HasPendingDamage() const { return !damageList_.empty(); }
    // The hit queued last.
    DamageInfo PopPendingDamage();

    bool IsBeatable() const { return beatable_; }
    void SetBeatable(bool beatable) { beatable_ = beatable; }
    bool IsAlive() const { return curHealth_ > 0.0f; }
    // The death system acts on it.
    void ChangeToDeath(DeathReason reason) { deathReason = reason; }
    // After death the entity is only marked as deleting.
    bool IsKeepEntityAfterDie() const { return keepEntityAfterDie_; }
    void SetKeepEntityAfterDie(bool keep) { keepEntityAfterDie_ = keep; }
    // 0 or less: no countdown.
    void SetSuicideCountdown(float time) { suicideCountdown_ = time; }
    float SuicideCountdown() const { return suicideCountdown_; }
    bool IsSuicideable() const { return suicideCountdown_ > 0.0f; }
    void UpdateSuicideCountdown(float delta) { suicideCountdown_ -= delta; }

    // The stat block the component was built from.
    const config::EntityAbilities& StatConfig() const { return *statConfig_; }

    float originalMaxHealth;
    float originalDef;
    float originalMagicResist;
    float originalDamageReduction;
    float originalDamageBlockPerAttack;
    float originalMagicDamageBarrier;
    float originalDodgeChance;
    // Undifined while alive.
    DeathReason deathReason = DeathReason::Undifined;
    // Chance to block a physical hit.
    float blockChance;
    // Share of the boss's damage taken off (1 or more: none taken).
    float bossDamageReduction;
    AutoRecoveryHp autoRecoveryHp;
    // For the hero: the config id of the monster that dealt the killing hit,
    // or "null".
    std::string LastAttacker;

private:
    float maxHealthDiffProp_ = 0.0f;
    float defenceDiffProp_ = 0.0f;
    float magicResistDiffProp_ = 0.0f;
    float damageReductionDiff_ = 0.0f;
    float magicDamageBlockDiff_ = 0.0f;
    float dodgeChanceDiff_ = 0.0f;
    std::unique_ptr<const config::EntityAbilities> statConfig_;
    float curHealth_ = 0.0f;
    // Last in, first out; in the room of ended fighters' lists.
    platform::memory::ObjectList<DamageInfo> damageList_;
    std::optional<config::StatsCap> sc_;
    bool beatable_;
    bool keepEntityAfterDie_ = false;
    float suicideCountdown_ = -1.0f;
    StatChanges<Stat> changes_;
};

}  // namespace battle
