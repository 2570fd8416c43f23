#pragma once

#include <vector>

#include "battle/damage/DamageTypes.h"
#include "config/enums/BattleMode.h"
#include "skills/engine/EngineTypes.h"

namespace skills {
class BattleRandom;
}

namespace battle {

// The inputs of one hit: its amount and kind and the caster's and target's
// combat stats. Floats are single precision, as the formula works in them.
struct DamageData {
    skills::DamageSource DamageSource = skills::DamageSource::BasicAttack;
    config::DamageType DamageType = config::DamageType::Physical;
    float rawDamage = 0.0f;
    std::vector<ImmuneType> ImmuneTypes;
    float critRate = 0.0f;
    float critDamageMul = 0.0f;
    float targetBaseDamageReduction = 0.0f;
    float targetDef = 0.0f;
    float targetMagicResist = 0.0f;
    float targetDamageBlock = 0.0f;
    float targetMagicDamageBarrier = 0.0f;
    float targetDodgeChance = 0.0f;
    float targetBlockChance = 0.0f;
    // The caster's chance to miss.
    float targetMissChance = 0.0f;
    bool isHealer = false;
    bool isIgnoreDef = false;
    float skillCritRate = 0.0f;
    float skillCritDamageMul = 0.0f;
    float pvpDamageBonus = 0.0f;
    bool isCcImmune = false;
    config::BattleMode BattleMode = config::BattleMode::Adventure;

    void SetBattleMode(config::BattleMode mode) { BattleMode = mode; }
};

// The final damage formula. Its battle draws are part of its behaviour: per
// hit one crit draw (basic attack or skill), one miss draw, one dodge draw
// for a basic attack, and for a non-heal one random-factor draw, one block
// draw for a physical hit and one floor draw when the floor applies, in that
// order, so a replay from the seed resolves every hit the same.
struct DamageUtils {
    // Overwrites d.rawDamage with the randomised amount.
    static DamageCalculateResult GetFinalDamage(DamageData& d, skills::BattleRandom& random);

    static bool GetCritFlag(const DamageData& d, skills::BattleRandom& random);
    static bool GetImmuneFlag(const DamageData& d);
    static bool GetMissFlag(const DamageData& d, skills::BattleRandom& random);
    static bool GetDodgeFlag(const DamageData& d, skills::BattleRandom& random);
    static float GetCritDamageMul(const DamageData& d);
    static float GetRandomRawDamage(const DamageData& d, skills::BattleRandom& random);
    static float GetRandomDamageAfterBlockAndReduce(DamageData& d, bool& isBlock, skills::BattleRandom& random);
    static float GetDamageAfterBlockAndReduceByAfmor(const DamageData& d, bool& isBlock, skills::BattleRandom& random);
    static float GetTargetDamageBlockByType(const DamageData& d, bool& isBlock, skills::BattleRandom& random);
    static float GetTargetDamageReductionByType(const DamageData& d);
    static float GetDamageBonusMultiple(const DamageData& d);
    static float GetMinDamageByType(const DamageData&) { return 0.0f; }
    static bool EnableDebug() { return false; }
};

}  // namespace battle
