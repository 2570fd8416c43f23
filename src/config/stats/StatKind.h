#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace config {

// The stats of a stat block, in the order the block registers them. Blocks
// are summed kind by kind; the stat keys ("maxHP") name the kinds only where
// stats meet text, in the attribute maps of the stat records.
enum class StatKind : uint8_t {
    HP,
    Def,
    Atk,
    CritChance,
    CritDamage,
    MagicResist,
    DamageReduction,
    DamageAmplification,
    DamageBlockPerAttack,
    MagicDamageBarrier,
    BonusItemDropRate,
    BonusExpGain,
    KnockdownWeight,
    KnockbackWeight,
    BonusSoulGain,
    BonusAttack,
    BonusCritDamage,
    BonusSkillDamage,
    BonusDamageBlockPerAttack,
    BonusDef,
    BonusMagicResist,
    BonusHpPerHit,
    BonusHp,
    BonusHpPercent,
    BonusDamageAgainstBoss,
    BonusAttackSpeed,
    BonusCooldownReduction,
    BonusAttackPercent,
    BonusDefPercent,
    BlockChance,
    HpRecoveryPerSecond,
    LifeSteal,
    MissChance,
    BonusMovSpd,
    DodgeChance,
    BossDamageReduction,
    BonusCritChance,
    AtkSpd,
    MovSpd,
    BonusHpPercentPerKill,
    SkillCritChance,
    SkillCritDamage,
    BonusDamagePvP,
};

inline constexpr std::size_t kStatKindCount = static_cast<std::size_t>(StatKind::BonusDamagePvP) + 1;

constexpr std::size_t Index(StatKind kind) { return static_cast<std::size_t>(kind); }

// The stat key of a kind.
const std::string& StatKey(StatKind kind);

// One stat a record holds: its kind and the record's member that holds it.
template <class Record>
struct StatField {
    StatKind kind;
    double Record::*member;
};

}  // namespace config
