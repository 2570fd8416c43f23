/*
 * Works out the outcome of one hit from its DamageData. GetFinalDamage drives the rest: it settles
 * crit, immunity, miss and dodge, varies the raw amount, takes off block and reduction, applies
 * the arena bonus and the crit, and truncates to a whole number. A heal skips the damage path and
 * comes out negative. The draws share one BattleRandom, so the order of the calls and the branches
 * that draw are part of the result.
 */
#include "battle/damage/DamageUtils.h"

#include <algorithm>
#include <cmath>

#include "skills/engine/BattleRandom.h"

namespace battle {

using config::DamageType;
using skills::DamageSource;

bool DamageUtils::GetCritFlag(const DamageData& d, skills::BattleRandom& random) {
    switch (d.DamageSource) {
        // The comparison is strict, so a rate of 0 fails even on a draw of 0. The other chance
        // tests work the same way.
        case DamageSource::BasicAttack: return d.critRate > random.RandomRange(0.0f, 1.0f);
        case DamageSource::Skill: return d.skillCritRate > random.RandomRange(0.0f, 1.0f);
    }
    return false;
}

bool DamageUtils::GetImmuneFlag(const DamageData& d) {
    ImmuneType immunity;
    // Mapped case by case because the two enums number their types differently, so a cast would
    // pick the wrong immunity.
    switch (d.DamageType) {
        case DamageType::Magical: immunity = ImmuneType::Magical; break;
        case DamageType::Physical: immunity = ImmuneType::Physical; break;
        case DamageType::Pure: immunity = ImmuneType::Pure; break;
        default: return false;
    }
    return std::find(d.ImmuneTypes.begin(), d.ImmuneTypes.end(), immunity) != d.ImmuneTypes.end();
}

bool DamageUtils::GetMissFlag(const DamageData& d, skills::BattleRandom& random) {
    return d.targetMissChance > random.RandomRange(0.0f, 1.0f);
}

bool DamageUtils::GetDodgeFlag(const DamageData& d, skills::BattleRandom& random) {
    // The source is tested first, so a skill hit short-circuits and takes no dodge draw.
    return d.DamageSource == DamageSource::BasicAttack && d.targetDodgeChance > random.RandomRange(0.0f, 1.0f);
}

float DamageUtils::GetCritDamageMul(const DamageData& d) {
    switch (d.DamageSource) {
        case DamageSource::BasicAttack: return d.critDamageMul;
        case DamageSource::Skill: return d.skillCritDamageMul;
    }
    return 1.0f;
}

float DamageUtils::GetRandomRawDamage(const DamageData& d, skills::BattleRandom& random) {
    return d.rawDamage * random.RandomRange(0.98f, 1.02f);
}

float DamageUtils::GetTargetDamageBlockByType(const DamageData& d, bool& isBlock, skills::BattleRandom& random) {
    isBlock = false;
    switch (d.DamageType) {
        // The barrier comes off in full without a draw, and isBlock stays false.
        case DamageType::Magical: return d.targetMagicDamageBarrier;
        case DamageType::Physical:
            if (d.targetBlockChance > random.RandomRange(0.0f, 1.0f)) {
                isBlock = true;
                return d.targetDamageBlock;
            }
            return 0.0f;
        default: return 0.0f;
    }
}

float DamageUtils::GetTargetDamageReductionByType(const DamageData& d) {
    float reduction = 0.0f;
    if (d.DamageType == DamageType::Magical) {
        // Grows towards 1 without reaching it: a resist of 50 gives 50 / 250 = 0.2, and 200 gives
        // 0.5.
        reduction = d.targetMagicResist / (d.targetMagicResist + 200.0f);
    } else if (d.DamageType == DamageType::Physical && !d.isIgnoreDef) {
        // A raw amount of 0 divides to infinity: the cap holds.
        reduction = std::min(d.targetDef * 0.1f / d.rawDamage, 0.75f);
        // A defence of 0 over a raw amount of 0 is NaN, which std::min lets through because
        // comparisons with NaN are false.
        if (std::isnan(reduction)) reduction = 0.75f;
    }
    return std::min(reduction, 1.0f);
}

float DamageUtils::GetDamageAfterBlockAndReduceByAfmor(const DamageData& d, bool& isBlock, skills::BattleRandom& random) {
    const float block = GetTargetDamageBlockByType(d, isBlock, random);
    const float reduction = GetTargetDamageReductionByType(d);
    const float raw = d.rawDamage;
    // Block and reduction are both taken from the full raw amount. Raw 100, block 20, reduction
    // 0.4 and base reduction 0.1 give (100 - 20 - 40) * 0.9 = 36. A large block can make this
    // negative; GetFinalDamage clamps it.
    return (raw - block - reduction * raw) * (1.0f - d.targetBaseDamageReduction);
}

float DamageUtils::GetRandomDamageAfterBlockAndReduce(DamageData& d, bool& isBlock, skills::BattleRandom& random) {
    // Stored before the defence step, which divides by the varied amount.
    d.rawDamage = GetRandomRawDamage(d, random);
    return GetDamageAfterBlockAndReduceByAfmor(d, isBlock, random);
}

float DamageUtils::GetDamageBonusMultiple(const DamageData& d) {
    return d.BattleMode == config::BattleMode::Arena ? d.pvpDamageBonus : 0.0f;
}

DamageCalculateResult DamageUtils::GetFinalDamage(DamageData& d, skills::BattleRandom& random) {
    // These flags are drawn before the heal test, so heals consume the same draws.
    const bool crit = GetCritFlag(d, random);
    const bool immune = GetImmuneFlag(d);
    const bool miss = GetMissFlag(d, random);
    const bool dodge = GetDodgeFlag(d, random);
    const float multiplier = GetCritDamageMul(d);

    bool isBlock = false;
    float value;
    if (d.isHealer) {
        value = -d.rawDamage;
    } else {
        const float after = GetRandomDamageAfterBlockAndReduce(d, isBlock, random);
        const float amount = std::max(0.0f, after * (1.0f + GetDamageBonusMultiple(d)));
        const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
        // A crit with multiplier 1.5 gives 1 * 0.5 + 1 = 1.5; a miss, immunity or dodge makes the
        // whole product 0.
        value = (flag(crit) * (multiplier - 1.0f) + 1.0f) *
                ((1.0f - flag(miss)) * (1.0f - flag(immune)) * (1.0f - flag(dodge)) * amount);
    }
    if (value <= 2.0f && !d.isHealer && !isBlock) value = static_cast<float>(random.RandomRangeInteger(2, 7));

    DamageCalculateResult result;
    // Drops the fraction towards zero: 36.9 becomes 36 and -12.7 becomes -12.
    result.damage = std::trunc(value);
    result.isCrit = crit;
    result.isImmune = immune && !d.isHealer;
    result.isDodge = dodge && !d.isHealer;
    result.isMiss = miss && !d.isHealer;
    result.isHealer = d.isHealer;
    result.isBlock = isBlock;
    result.isCcImmune = d.isCcImmune;
    return result;
}

}  // namespace battle
