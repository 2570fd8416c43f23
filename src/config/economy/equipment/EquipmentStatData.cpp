#include "config/economy/equipment/EquipmentStatData.h"

#include <array>
#include <string_view>

namespace config {
namespace {

using S = EquipmentStatData;

// In registration order, with the names of their properties beside them.
constexpr std::array<StatField<S>, 32> kStatFields{{
    {StatKind::HP, &S::HP},
    {StatKind::Def, &S::Def},
    {StatKind::Atk, &S::Atk},
    {StatKind::CritChance, &S::CritChance},
    {StatKind::CritDamage, &S::CritDamage},
    {StatKind::MagicResist, &S::MagicResist},
    {StatKind::DamageReduction, &S::DamageReduction},
    {StatKind::DamageAmplification, &S::DamageAmplification},
    {StatKind::DamageBlockPerAttack, &S::DamageBlockPerAttack},
    {StatKind::MagicDamageBarrier, &S::MagicDamageBarrier},
    {StatKind::BonusItemDropRate, &S::BonusItemDropRate},
    {StatKind::BonusExpGain, &S::BonusExpGain},
    {StatKind::BonusSoulGain, &S::BonusSoulGain},
    {StatKind::BonusAttackPercent, &S::AtkPercent},
    {StatKind::BonusDefPercent, &S::DefPercent},
    {StatKind::BonusHpPercent, &S::HpPercent},
    {StatKind::BonusDamageAgainstBoss, &S::BonusDamageAgainstBoss},
    {StatKind::DodgeChance, &S::DodgeChance},
    {StatKind::BonusHpPerHit, &S::BonusHpPerHit},
    {StatKind::BlockChance, &S::BlockChance},
    {StatKind::BossDamageReduction, &S::BossDamageReduction},
    {StatKind::HpRecoveryPerSecond, &S::HpRecoveryPerSecond},
    {StatKind::LifeSteal, &S::LifeSteal},
    {StatKind::MissChance, &S::MissChance},
    {StatKind::BonusAttackSpeed, &S::BonusAttackSpeed},
    {StatKind::BonusMovSpd, &S::BonusMovSpd},
    {StatKind::SkillCritChance, &S::skillCritChance},
    {StatKind::SkillCritDamage, &S::skillCritDamage},
    {StatKind::BonusDamagePvP, &S::bonusDamagePvp},
    {StatKind::BonusSkillDamage, &S::BonusSkillDamage},
    {StatKind::BonusCooldownReduction, &S::BonusCooldownReduction},
    {StatKind::BonusHpPercentPerKill, &S::BonusHpPercentPerKill},
}};
constexpr std::array<std::string_view, kStatFields.size()> kPropertyNames{
    "HP",
    "Def",
    "Atk",
    "CritChance",
    "CritDamage",
    "MagicResist",
    "DamageReduction",
    "DamageAmplification",
    "DamageBlockPerAttack",
    "MagicDamageBarrier",
    "BonusItemDropRate",
    "BonusExpGain",
    "BonusSoulGain",
    "AtkPercent",
    "DefPercent",
    "HpPercent",
    "BonusDamageAgainstBoss",
    "DodgeChance",
    "BonusHpPerHit",
    "BlockChance",
    "BossDamageReduction",
    "HpRecoveryPerSecond",
    "LifeSteal",
    "MissChance",
    "BonusAttackSpeed",
    "BonusMovSpd",
    "skillCritChance",
    "skillCritDamage",
    "bonusDamagePvp",
    "BonusSkillDamage",
    "BonusCooldownReduction",
    "BonusHpPercentPerKill",
};

}  // namespace

std::span<const StatField<EquipmentStatData>> EquipmentStatData::StatFields() { return kStatFields; }

void EquipmentStatData::Properties2Map() { RegisterStats(*this, true); }

EquipmentStatData::Property EquipmentStatData::FindProperty(std::string_view name) {
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (name == kPropertyNames[i]) return kStatFields[i].member;
    }
    return nullptr;
}

}  // namespace config
