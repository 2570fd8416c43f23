#include "config/economy/equipment/EquipmentStatData.h"

#include <array>

namespace config {
namespace {

struct PropertyKey {
    const char* name;
    const char* statKey;
    EquipmentStatData::Property property;
};

using S = EquipmentStatData;

// In registration order.
constexpr std::array<PropertyKey, 32> kProperties{{
    {"HP", "maxHP", &S::HP},
    {"Def", "defPw", &S::Def},
    {"Atk", "atkPw", &S::Atk},
    {"CritChance", "critchance", &S::CritChance},
    {"CritDamage", "critDamage", &S::CritDamage},
    {"MagicResist", "magicResist", &S::MagicResist},
    {"DamageReduction", "DmgReduction", &S::DamageReduction},
    {"DamageAmplification", "DmgAmplification", &S::DamageAmplification},
    {"DamageBlockPerAttack", "DmgBlockPerAttack", &S::DamageBlockPerAttack},
    {"MagicDamageBarrier", "MagicDamageBarrier", &S::MagicDamageBarrier},
    {"BonusItemDropRate", "bonusItemDropRate", &S::BonusItemDropRate},
    {"BonusExpGain", "bonusExpGain", &S::BonusExpGain},
    {"BonusSoulGain", "bonusSoulGain", &S::BonusSoulGain},
    {"AtkPercent", "bonusAttackPercent", &S::AtkPercent},
    {"DefPercent", "bonusDefPercent", &S::DefPercent},
    {"HpPercent", "bonusHpPercent", &S::HpPercent},
    {"BonusDamageAgainstBoss", "bonusDamagePercentAgainstBoss", &S::BonusDamageAgainstBoss},
    {"DodgeChance", "dodgeChance", &S::DodgeChance},
    {"BonusHpPerHit", "bonusHpPerHit", &S::BonusHpPerHit},
    {"BlockChance", "BlockChance", &S::BlockChance},
    {"BossDamageReduction", "BONUS_BOSS_DAMAGE_REDUCTION", &S::BossDamageReduction},
    {"HpRecoveryPerSecond", "hpRecoveyPerSecond", &S::HpRecoveryPerSecond},
    {"LifeSteal", "lifeSteal", &S::LifeSteal},
    {"MissChance", "missChance", &S::MissChance},
    {"BonusAttackSpeed", "bonusAttackSpeedPercent", &S::BonusAttackSpeed},
    {"BonusMovSpd", "bonusMoveSpd", &S::BonusMovSpd},
    {"skillCritChance", "skillCritChance", &S::skillCritChance},
    {"skillCritDamage", "skillCritDamage", &S::skillCritDamage},
    {"bonusDamagePvp", "bonusDamagePvp", &S::bonusDamagePvp},
    {"BonusSkillDamage", "bonusSkillDamage", &S::BonusSkillDamage},
    {"BonusCooldownReduction", "bonusCooldownReductionPercent", &S::BonusCooldownReduction},
    {"BonusHpPercentPerKill", "bonusHpPercentPerKill", &S::BonusHpPercentPerKill},
}};

}  // namespace

void EquipmentStatData::Properties2Map() {
    for (const auto& entry : kProperties) {
        AddTransferData(entry.statKey, helpers::TransferType::PLUS, this->*entry.property, true);
    }
}

EquipmentStatData::Property EquipmentStatData::FindProperty(std::string_view name) {
    for (const auto& entry : kProperties) {
        if (name == entry.name) return entry.property;
    }
    return nullptr;
}

}  // namespace config
