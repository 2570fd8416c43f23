/*
 * Keeps a fighter's stats in two forms, double members and text-keyed entries of an attribute map,
 * and copies between them. One constexpr table pairs each kind with its member, and the loops and
 * lookups here go through it. Properties2Map writes members to the map and Map2Properties reads
 * them back, so the map must be filled first. Members belong to one block, while the map object
 * may be shared by several.
 */
#include "config/stats/EntityAbilities.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace {

using E = EntityAbilities;

// In kind order.
constexpr std::array<StatField<E>, kStatKindCount> kStatFields{{
    {StatKind::HP, &E::HP},
    {StatKind::Def, &E::Def},
    {StatKind::Atk, &E::Atk},
    {StatKind::CritChance, &E::CritChance},
    {StatKind::CritDamage, &E::CritDamage},
    {StatKind::MagicResist, &E::MagicResist},
    {StatKind::DamageReduction, &E::DamageReduction},
    {StatKind::DamageAmplification, &E::DamageAmplification},
    {StatKind::DamageBlockPerAttack, &E::DamageBlockPerAttack},
    {StatKind::MagicDamageBarrier, &E::MagicDamageBarrier},
    {StatKind::BonusItemDropRate, &E::BonusItemDropRate},
    {StatKind::BonusExpGain, &E::BonusExpGain},
    {StatKind::KnockdownWeight, &E::KnockdownWeight},
    {StatKind::KnockbackWeight, &E::KnockbackWeight},
    {StatKind::BonusSoulGain, &E::BonusSoulGain},
    {StatKind::BonusAttack, &E::BonusAttack},
    {StatKind::BonusCritDamage, &E::BonusCritDamage},
    {StatKind::BonusSkillDamage, &E::BonusSkillDamage},
    {StatKind::BonusDamageBlockPerAttack, &E::BonusDamageBlockPerAttack},
    {StatKind::BonusDef, &E::BonusDef},
    {StatKind::BonusMagicResist, &E::BonusMagicResist},
    {StatKind::BonusHpPerHit, &E::BonusHpPerHit},
    {StatKind::BonusHp, &E::BonusHp},
    {StatKind::BonusHpPercent, &E::BonusHpPercent},
    {StatKind::BonusDamageAgainstBoss, &E::BonusDamageAgainstBoss},
    {StatKind::BonusAttackSpeed, &E::BonusAttackSpeed},
    {StatKind::BonusCooldownReduction, &E::BonusCooldownReduction},
    {StatKind::BonusAttackPercent, &E::BonusAttackPercent},
    {StatKind::BonusDefPercent, &E::BonusDefPercent},
    {StatKind::BlockChance, &E::BlockChance},
    {StatKind::HpRecoveryPerSecond, &E::HpRecoveryPerSecond},
    {StatKind::LifeSteal, &E::LifeSteal},
    {StatKind::MissChance, &E::MissChance},
    {StatKind::BonusMovSpd, &E::BonusMovSpd},
    {StatKind::DodgeChance, &E::DodgeChance},
    {StatKind::BossDamageReduction, &E::BossDamageReduction},
    {StatKind::BonusCritChance, &E::BonusCritChance},
    {StatKind::AtkSpd, &E::AtkSpd},
    {StatKind::MovSpd, &E::MovSpd},
    {StatKind::BonusHpPercentPerKill, &E::BonusHpPercentPerKill},
    {StatKind::SkillCritChance, &E::SkillCritChance},
    {StatKind::SkillCritDamage, &E::SkillCritDamage},
    {StatKind::BonusDamagePvP, &E::BonusDamagePvP},
}};

// Stat indexes the table by the kind's number, so row i must hold kind i; two swapped rows would
// silently return each other's member. A missing row fails too: the array's last entry would be
// zero-filled, and its kind would read as HP.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < kStatFields.size(); ++i) {
        if (Index(kStatFields[i].kind) != i) return false;
    }
    return true;
}
static_assert(InKindOrder());

}  // namespace

void EntityAbilities::AddTransferData(const std::string& attributeName, helpers::TransferType type, StatValue value,
                                      bool isMain) {
    // The base call takes a copy and must come first, because the next line moves the value away;
    // a text would otherwise reach the base emptied.
    AbsStats::AddTransferData(attributeName, type, value, isMain);
    valueWithAttributeName->TryAdd(attributeName, std::move(value));
}

std::span<const StatField<EntityAbilities>> EntityAbilities::StatFields() { return kStatFields; }

// The index is not range-checked, so the kind must be a declared enumerator. The returned
// reference is what lets AddStats sum in place.
double& EntityAbilities::Stat(StatKind kind) { return this->*kStatFields[Index(kind)].member; }

double EntityAbilities::Stat(StatKind kind) const { return this->*kStatFields[Index(kind)].member; }

void EntityAbilities::Properties2Map() {
    // Since the first registration of a key wins, old entries would block the new values without
    // this clear. Blocks sharing the map object see the refreshed entries as well.
    valueWithAttributeName->Clear();
    RegisterStats(*this, true);
}

void EntityAbilities::Map2Properties() {
    for (const auto& field : kStatFields) {
        const std::string& key = StatKey(field.kind);
        const StatValue* value = valueWithAttributeName->Find(key);
        if (!value) throw MissingKeyError(key);
        // The match is on the exact alternative: an int32_t 5 is not converted to 5.0 but ends in
        // the cast error.
        const double* number = std::get_if<double>(value);
        if (!number) {
            throw core::InvalidCastError(fmt::format("The stat '{0}' holds a value that is not a double", key));
        }
        this->*field.member = *number;
    }
}

void EntityAbilities::TransferData(const EntityAbilities& other) {
    // The attribute map keeps its earlier entries, so calling Map2Properties before the next
    // Properties2Map would overwrite the copied stats with them.
    for (const auto& field : kStatFields) this->*field.member = other.*field.member;
}

void EntityAbilities::SnapDictData(const EntityAbilities& other) {
    // The stat members stay as they were until Map2Properties reads the adopted map.
    valueWithAttributeName = other.valueWithAttributeName;
}

std::unique_ptr<EntityAbilities> EntityAbilities::Clone() const {
    // The copy constructor is protected, which rules out make_unique. A derived block must
    // override this, or its clone would be sliced to a plain block.
    return std::unique_ptr<EntityAbilities>(new EntityAbilities(*this));
}

std::string EntityAbilities::SetStringValue(const std::string& origin, const std::string& value) {
    return origin.empty() && !value.empty() ? value : origin;
}

}  // namespace config
