#include "config/stats/EntityAbilities.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace {

struct StatKey {
    const char* key;
    double EntityAbilities::*member;
};

// The 43 stats in registration order.
constexpr std::array<StatKey, 43> kStatKeys{{
    {"maxHP", &EntityAbilities::HP},
    {"defPw", &EntityAbilities::Def},
    {"atkPw", &EntityAbilities::Atk},
    {"critchance", &EntityAbilities::CritChance},
    {"critDamage", &EntityAbilities::CritDamage},
    {"magicResist", &EntityAbilities::MagicResist},
    {"DmgReduction", &EntityAbilities::DamageReduction},
    {"DmgAmplification", &EntityAbilities::DamageAmplification},
    {"DmgBlockPerAttack", &EntityAbilities::DamageBlockPerAttack},
    {"MagicDamageBarrier", &EntityAbilities::MagicDamageBarrier},
    {"bonusItemDropRate", &EntityAbilities::BonusItemDropRate},
    {"bonusExpGain", &EntityAbilities::BonusExpGain},
    {"KnockdownWeight", &EntityAbilities::KnockdownWeight},
    {"KnockBackWeight", &EntityAbilities::KnockbackWeight},
    {"bonusSoulGain", &EntityAbilities::BonusSoulGain},
    {"bonusAtk", &EntityAbilities::BonusAttack},
    {"bonusCritDamage", &EntityAbilities::BonusCritDamage},
    {"bonusSkillDamage", &EntityAbilities::BonusSkillDamage},
    {"bonusDmgBlockPerAttack", &EntityAbilities::BonusDamageBlockPerAttack},
    {"bonusDef", &EntityAbilities::BonusDef},
    {"bonusMagicResist", &EntityAbilities::BonusMagicResist},
    {"bonusHpPerHit", &EntityAbilities::BonusHpPerHit},
    {"bonusHp", &EntityAbilities::BonusHp},
    {"bonusHpPercent", &EntityAbilities::BonusHpPercent},
    {"bonusDamagePercentAgainstBoss", &EntityAbilities::BonusDamageAgainstBoss},
    {"bonusAttackSpeedPercent", &EntityAbilities::BonusAttackSpeed},
    {"bonusCooldownReductionPercent", &EntityAbilities::BonusCooldownReduction},
    {"bonusAttackPercent", &EntityAbilities::BonusAttackPercent},
    {"bonusDefPercent", &EntityAbilities::BonusDefPercent},
    {"BlockChance", &EntityAbilities::BlockChance},
    {"hpRecoveyPerSecond", &EntityAbilities::HpRecoveryPerSecond},
    {"lifeSteal", &EntityAbilities::LifeSteal},
    {"missChance", &EntityAbilities::MissChance},
    {"bonusMoveSpd", &EntityAbilities::BonusMovSpd},
    {"dodgeChance", &EntityAbilities::DodgeChance},
    {"BONUS_BOSS_DAMAGE_REDUCTION", &EntityAbilities::BossDamageReduction},
    {"bonusCritChance", &EntityAbilities::BonusCritChance},
    {"atkSpd", &EntityAbilities::AtkSpd},
    {"movSpd", &EntityAbilities::MovSpd},
    {"bonusHpPercentPerKill", &EntityAbilities::BonusHpPercentPerKill},
    {"skillCritChance", &EntityAbilities::SkillCritChance},
    {"skillCritDamage", &EntityAbilities::SkillCritDamage},
    {"bonusDamagePvp", &EntityAbilities::BonusDamagePvP},
}};

}  // namespace

void EntityAbilities::AddTransferData(const std::string& attributeName, helpers::TransferType type, StatValue value,
                                      bool isMain) {
    AbsStats::AddTransferData(attributeName, type, value, isMain);
    valueWithAttributeName->TryAdd(attributeName, std::move(value));
}

void EntityAbilities::Properties2Map() {
    valueWithAttributeName->Clear();
    for (const auto& stat : kStatKeys) {
        AddTransferData(stat.key, helpers::TransferType::PLUS, this->*stat.member, true);
    }
}

void EntityAbilities::Map2Properties() {
    for (const auto& stat : kStatKeys) {
        const StatValue* value = valueWithAttributeName->Find(stat.key);
        if (!value) throw MissingKeyError(stat.key);
        const double* number = std::get_if<double>(value);
        if (!number) {
            throw core::InvalidCastError(
                fmt::format("The stat '{0}' holds a value that is not a double", stat.key));
        }
        this->*stat.member = *number;
    }
}

void EntityAbilities::TransferData(const EntityAbilities& other) {
    for (const auto& stat : kStatKeys) this->*stat.member = other.*stat.member;
}

void EntityAbilities::SnapDictData(const EntityAbilities& other) {
    valueWithAttributeName = other.valueWithAttributeName;
}

std::unique_ptr<EntityAbilities> EntityAbilities::Clone() const {
    return std::unique_ptr<EntityAbilities>(new EntityAbilities(*this));
}

std::string EntityAbilities::SetStringValue(const std::string& origin, const std::string& value) {
    return origin.empty() && !value.empty() ? value : origin;
}

}  // namespace config
