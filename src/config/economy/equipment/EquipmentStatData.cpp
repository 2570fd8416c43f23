/*
 * Binds each property name of the equipment table to one member of EquipmentStatData and to the
 * stat key that member feeds. A single table holds the three together and serves both uses:
 * FindProperty scans its names to find where a rolled value is added, and StatFields exposes its
 * stat half in the same order. A new property therefore needs a member in the class and one row
 * here, with the table's count raised to match.
 */
#include "config/economy/equipment/EquipmentStatData.h"

#include <array>
#include <string_view>

namespace config {
namespace {

using S = EquipmentStatData;

// A property: its name in the equipment table's property-name rows and its
// stat.
struct NamedProperty {
    // Compared exactly, including case: "skillCritChance" finds its row, "SkillCritChance" finds
    // none. The name need not match the stat key either, as "AtkPercent" feeds BonusAttackPercent.
    std::string_view name;
    StatField<S> stat;
};

// In registration order.
constexpr std::array<NamedProperty, 32> kProperties{{
    {"HP", {StatKind::HP, &S::HP}},
    {"Def", {StatKind::Def, &S::Def}},
    {"Atk", {StatKind::Atk, &S::Atk}},
    {"CritChance", {StatKind::CritChance, &S::CritChance}},
    {"CritDamage", {StatKind::CritDamage, &S::CritDamage}},
    {"MagicResist", {StatKind::MagicResist, &S::MagicResist}},
    {"DamageReduction", {StatKind::DamageReduction, &S::DamageReduction}},
    {"DamageAmplification", {StatKind::DamageAmplification, &S::DamageAmplification}},
    {"DamageBlockPerAttack", {StatKind::DamageBlockPerAttack, &S::DamageBlockPerAttack}},
    {"MagicDamageBarrier", {StatKind::MagicDamageBarrier, &S::MagicDamageBarrier}},
    {"BonusItemDropRate", {StatKind::BonusItemDropRate, &S::BonusItemDropRate}},
    {"BonusExpGain", {StatKind::BonusExpGain, &S::BonusExpGain}},
    {"BonusSoulGain", {StatKind::BonusSoulGain, &S::BonusSoulGain}},
    {"AtkPercent", {StatKind::BonusAttackPercent, &S::AtkPercent}},
    {"DefPercent", {StatKind::BonusDefPercent, &S::DefPercent}},
    {"HpPercent", {StatKind::BonusHpPercent, &S::HpPercent}},
    {"BonusDamageAgainstBoss", {StatKind::BonusDamageAgainstBoss, &S::BonusDamageAgainstBoss}},
    {"DodgeChance", {StatKind::DodgeChance, &S::DodgeChance}},
    {"BonusHpPerHit", {StatKind::BonusHpPerHit, &S::BonusHpPerHit}},
    {"BlockChance", {StatKind::BlockChance, &S::BlockChance}},
    {"BossDamageReduction", {StatKind::BossDamageReduction, &S::BossDamageReduction}},
    {"HpRecoveryPerSecond", {StatKind::HpRecoveryPerSecond, &S::HpRecoveryPerSecond}},
    {"LifeSteal", {StatKind::LifeSteal, &S::LifeSteal}},
    {"MissChance", {StatKind::MissChance, &S::MissChance}},
    {"BonusAttackSpeed", {StatKind::BonusAttackSpeed, &S::BonusAttackSpeed}},
    {"BonusMovSpd", {StatKind::BonusMovSpd, &S::BonusMovSpd}},
    {"skillCritChance", {StatKind::SkillCritChance, &S::skillCritChance}},
    {"skillCritDamage", {StatKind::SkillCritDamage, &S::skillCritDamage}},
    {"bonusDamagePvp", {StatKind::BonusDamagePvP, &S::bonusDamagePvp}},
    {"BonusSkillDamage", {StatKind::BonusSkillDamage, &S::BonusSkillDamage}},
    {"BonusCooldownReduction", {StatKind::BonusCooldownReduction, &S::BonusCooldownReduction}},
    {"BonusHpPercentPerKill", {StatKind::BonusHpPercentPerKill, &S::BonusHpPercentPerKill}},
}};

// A span needs its StatField elements side by side, and in the table names lie between them, so
// the stat halves are copied out at compile time. The size comes from the table, so the two cannot
// differ in length.
constexpr std::array<StatField<S>, kProperties.size()> kStatFields = [] {
    std::array<StatField<S>, kProperties.size()> stats{};
    for (std::size_t i = 0; i < kProperties.size(); ++i) stats[i] = kProperties[i].stat;
    return stats;
}();

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const StatField<EquipmentStatData>> EquipmentStatData::StatFields() { return kStatFields; }

void EquipmentStatData::Properties2Map() { RegisterStats(*this, true); }

// The result is a pointer to member, not to a value: it needs an object to be applied to, and a
// null check before that.
EquipmentStatData::Property EquipmentStatData::FindProperty(std::string_view name) {
    for (const auto& property : kProperties) {
        if (name == property.name) return property.stat.member;
    }
    return nullptr;
}

}  // namespace config
