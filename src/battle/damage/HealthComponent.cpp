/*
 * Turns the fighter's stat block into base values once, at construction, and answers each later
 * stat read by handing base, bonus and the changes in force to `changes_`, then clamping where the
 * stat has limits. The setters run the other way: they ask `changes_` for the bonus that makes the
 * wanted value read back and store just that, so no base is rewritten here. Current health is
 * stored outright and bounded through MaxHealth(). Hits wait in a list that is filled and emptied
 * at its back.
 */
#include "battle/damage/HealthComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/Errors.h"

namespace battle {
namespace {

// Runs in the constructor's initializer list, so a throw here means no component comes into being.
// The message names the row by group and sub id.
bool BeatableOf(config::AbsHeroData& heroData) {
    const auto basicStats = heroData.GetHeroBasicStats();
    if (!basicStats) {
        throw core::NullReferenceError(
            fmt::format("Basic stats of fighter {0}_{1} is null", heroData.GroupId(), heroData.SubId()));
    }
    return basicStats->beatable;
}

}  // namespace

HealthComponent::HealthComponent(config::AbsHeroData& heroData, const config::EntityAbilities& abilities,
                                 const config::StatsCap* statsCap)
    : originalMaxHealth(static_cast<float>(abilities.FinalHp())),
      originalDef(static_cast<float>(abilities.FinalDef())),
      originalMagicResist(static_cast<float>(abilities.FinalMagicResist())),
      originalDamageReduction(static_cast<float>(abilities.FinalDamageReduction())),
      originalDamageBlockPerAttack(static_cast<float>(abilities.FinalDamageBlockPerAttack())),
      originalMagicDamageBarrier(static_cast<float>(abilities.FinalMagicDamageBarrier())),
      originalDodgeChance(static_cast<float>(abilities.FinalDodgeChance())),
      blockChance(static_cast<float>(abilities.FinalBlockChance())),
      bossDamageReduction(static_cast<float>(abilities.FinalBossDamageReduction())),
      autoRecoveryHp{static_cast<float>(abilities.FinalAutoRecoveryHpPerSecond()), 0.0f},
      statConfig_(abilities.Clone()),
      beatable_(BeatableOf(heroData)) {
    if (statsCap) sc_ = *statsCap;
    // Done in the body because MaxHealth() reads `changes_`, which is declared last and so built
    // last. A base of 0 starts the fighter at 0 health, although MaxHealth() then reads at least
    // 1.
    SetCurHealth(originalMaxHealth);
}

float HealthComponent::MaxHealth() const {
    return std::max(
        1.0f, changes_.Proportional(Stat::MaxHealth, originalMaxHealth, maxHealthDiffProp_, originalMaxHealth > 0.0f));
}

// An empty answer from PropFor() leaves the bonus as it was. The last argument is the same test
// MaxHealth() passes, so keep the two alike.
void HealthComponent::SetMaxHealth(float value) {
    if (const auto prop = changes_.PropFor(Stat::MaxHealth, originalMaxHealth, value, originalMaxHealth > 0.0f))
        maxHealthDiffProp_ = *prop;
}

float HealthComponent::MaxHpForDisplay() const { return std::max(MaxHealth(), originalMaxHealth); }

// With a maximum of 100, writing 150 stores 100 and writing -20 stores 0.
void HealthComponent::SetCurHealth(float value) { curHealth_ = std::max(0.0f, std::min(value, MaxHealth())); }

float HealthComponent::CurDef() const {
    return std::max(0.0f, changes_.Proportional(Stat::Def, originalDef, defenceDiffProp_, originalDef != 0.0f));
}

void HealthComponent::SetCurDef(float value) {
    if (const auto prop = changes_.PropFor(Stat::Def, originalDef, value, originalDef != 0.0f))
        defenceDiffProp_ = *prop;
}

float HealthComponent::CurMagicResist() const {
    return CapStat(std::max(0.0f, changes_.Proportional(Stat::MagicResist, originalMagicResist, magicResistDiffProp_,
                                                        originalMagicResist != 0.0f)),
                   sc_, &config::StatsCap::magicResistance);
}

void HealthComponent::SetCurMagicResist(float value) {
    if (const auto prop = changes_.PropFor(Stat::MagicResist, originalMagicResist, value, originalMagicResist != 0.0f))
        magicResistDiffProp_ = *prop;
}

float HealthComponent::CurDamageReduction() const {
    return CapStat(changes_.Additive(Stat::DamageReduction, originalDamageReduction, damageReductionDiff_), sc_,
                   &config::StatsCap::dmgReduction);
}

float HealthComponent::CurMagicDamageBarrier() const {
    return changes_.Additive(Stat::MagicDamageBarrier, originalMagicDamageBarrier, magicDamageBlockDiff_);
}

// A difference needs no base to scale, so unlike the proportional setters this one has no
// condition and stores its result on every call.
void HealthComponent::SetCurMagicDamageBarrier(float value) {
    magicDamageBlockDiff_ = changes_.DiffFor(Stat::MagicDamageBarrier, originalMagicDamageBarrier, value);
}

float HealthComponent::DodgeChance() const {
    return changes_.Additive(Stat::DodgeChance, originalDodgeChance, dodgeChanceDiff_);
}

void HealthComponent::SetDodgeChance(float value) {
    dodgeChanceDiff_ = changes_.DiffFor(Stat::DodgeChance, originalDodgeChance, value);
}

void HealthComponent::ReceiveDamage(DamageInfo&& hit) {
    // Checked when the hit arrives: hits already queued stay queued if the fighter stops being
    // beatable later.
    if (!beatable_) return;
    // Room for a few hits at the first: a fighter is hit by several at once.
    constexpr std::size_t kWaitingHitsRoom = 4;
    if (damageList_.capacity() == 0) damageList_.reserve(kWaitingHitsRoom);
    damageList_.push_back(std::move(hit));
}

// Call it only while HasPendingDamage() is true, since back() needs an element. The hit is moved
// out before pop_back() destroys its slot.
DamageInfo HealthComponent::PopPendingDamage() {
    DamageInfo hit = std::move(damageList_.back());
    damageList_.pop_back();
    return hit;
}

}  // namespace battle
