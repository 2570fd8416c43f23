#pragma once

#include <span>
#include <string_view>

#include "config/stats/AbsStats.h"

namespace config {

// The summed stats of one equipment piece (or of the pieces a caller adds
// up) as named properties, each feeding one stat key of the stat block.
// Which property a stat type adds to is the equipment table's property-name
// row of the type. Besides the 29 properties every piece has always had,
// BonusSkillDamage, BonusCooldownReduction and BonusHpPercentPerKill carry
// the three stat types the generation tables roll that no other property
// takes.
class EquipmentStatData : public AbsStats {
public:
    // A property, or null for a name that names none.
    using Property = double EquipmentStatData::*;

    double HP = 0;
    double Def = 0;
    double Atk = 0;
    double CritChance = 0;
    double CritDamage = 0;
    double MagicResist = 0;
    double DamageReduction = 0;
    double DamageAmplification = 0;
    double DamageBlockPerAttack = 0;
    double MagicDamageBarrier = 0;
    double BonusItemDropRate = 0;
    double BonusExpGain = 0;
    double BonusSoulGain = 0;
    double AtkPercent = 0;
    double DefPercent = 0;
    double HpPercent = 0;
    double BonusDamageAgainstBoss = 0;
    double DodgeChance = 0;
    double BonusHpPerHit = 0;
    double BlockChance = 0;
    double BossDamageReduction = 0;
    double HpRecoveryPerSecond = 0;
    double LifeSteal = 0;
    double MissChance = 0;
    double BonusAttackSpeed = 0;
    double BonusMovSpd = 0;
    double skillCritChance = 0;
    double skillCritDamage = 0;
    double bonusDamagePvp = 0;
    double BonusSkillDamage = 0;
    double BonusCooldownReduction = 0;
    double BonusHpPercentPerKill = 0;

    // Registers every property as a PLUS main value under its stat key.
    void Properties2Map() override;
    // The properties it registers, in order.
    static std::span<const StatField<EquipmentStatData>> StatFields();

    // The property of that name.
    static Property FindProperty(std::string_view name);
};

}  // namespace config
