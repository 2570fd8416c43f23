/*
 * Gives each stat kind its text key by position in one static array, the spelling under which stat
 * blocks register and find their values.
 */
#include "config/stats/StatKind.h"

#include <array>

namespace config {

const std::string& StatKey(StatKind kind) {
    // Position i belongs to the kind numbered i, so Def, number 1, yields "defPw". A new kind
    // needs its key at the same position: a surplus key does not compile, but a missing one leaves
    // an empty string at the end. The array lives until the program ends, so returned references
    // stay valid.
    static const std::array<std::string, kStatKindCount> keys{
        "maxHP",
        "defPw",
        "atkPw",
        "critchance",
        "critDamage",
        "magicResist",
        "DmgReduction",
        "DmgAmplification",
        "DmgBlockPerAttack",
        "MagicDamageBarrier",
        "bonusItemDropRate",
        "bonusExpGain",
        "KnockdownWeight",
        "KnockBackWeight",
        "bonusSoulGain",
        "bonusAtk",
        "bonusCritDamage",
        "bonusSkillDamage",
        "bonusDmgBlockPerAttack",
        "bonusDef",
        "bonusMagicResist",
        "bonusHpPerHit",
        "bonusHp",
        "bonusHpPercent",
        "bonusDamagePercentAgainstBoss",
        "bonusAttackSpeedPercent",
        "bonusCooldownReductionPercent",
        "bonusAttackPercent",
        "bonusDefPercent",
        "BlockChance",
        "hpRecoveyPerSecond",
        "lifeSteal",
        "missChance",
        "bonusMoveSpd",
        "dodgeChance",
        "BONUS_BOSS_DAMAGE_REDUCTION",
        "bonusCritChance",
        "atkSpd",
        "movSpd",
        "bonusHpPercentPerKill",
        "skillCritChance",
        "skillCritDamage",
        "bonusDamagePvp",
    };
    return keys[Index(kind)];
}

}  // namespace config
