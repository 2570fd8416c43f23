#include "config/heroes/HeroBasicStats.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<HeroBasicStats>& HeroBasicStats::JsonFields() {
    using S = HeroBasicStats;
    static const auto fields = FieldTable<S>("HeroBasicStats")
                                   .Field("id", &S::id)
                                   .Field("groupId", &S::groupId)
                                   .Field("name", &S::name)
                                   .Field("CritChance", &S::CritChance)
                                   .Field("CritDamage", &S::CritDamage)
                                   .Field("MagicResist", &S::MagicResist)
                                   .Field("DamageReduction", &S::DamageReduction)
                                   .Field("DamageBlockPerAttack", &S::DamageBlockPerAttack)
                                   .Field("MagicDamageBarrier", &S::MagicDamageBarrier)
                                   .Field("DamageAmplification", &S::DamageAmplification)
                                   .Field("KnockbackWeight", &S::KnockbackWeight)
                                   .Field("KnockdownWeight", &S::KnockdownWeight)
                                   .Field("AtkSpd", &S::AtkSpd)
                                   .Field("MovSpd", &S::MovSpd)
                                   .Field("DodgeChance", &S::DodgeChance)
                                   .Field("skillCritChance", &S::skillCritChance)
                                   .Field("skillCritDamage", &S::skillCritDamage)
                                   .Field("bonusDamagePvp", &S::bonusDamagePvp)
                                   .Field("BlockChance", &S::BlockChance)
                                   .Field("rotateZ", &S::rotateZ)
                                   .Field("keepCorpseWhenDie", &S::keepCorpseWhenDie)
                                   .Field("movable", &S::movable)
                                   .Field("beatable", &S::beatable)
                                   .Field("clampPositionToGround", &S::clampPositionToGround)
                                   .Field("offsetZ", &S::offsetZ);
    return fields;
}

namespace {

using S = HeroBasicStats;

// In registration order.
constexpr StatField<S> kStatFields[] = {
    {StatKind::CritChance, &S::CritChance},
    {StatKind::CritDamage, &S::CritDamage},
    {StatKind::MagicResist, &S::MagicResist},
    {StatKind::DamageReduction, &S::DamageReduction},
    {StatKind::DamageBlockPerAttack, &S::DamageBlockPerAttack},
    {StatKind::MagicDamageBarrier, &S::MagicDamageBarrier},
    {StatKind::DamageAmplification, &S::DamageAmplification},
    {StatKind::KnockbackWeight, &S::KnockbackWeight},
    {StatKind::KnockdownWeight, &S::KnockdownWeight},
    {StatKind::AtkSpd, &S::AtkSpd},
    {StatKind::MovSpd, &S::MovSpd},
    {StatKind::BlockChance, &S::BlockChance},
    {StatKind::DodgeChance, &S::DodgeChance},
    {StatKind::SkillCritChance, &S::skillCritChance},
    {StatKind::SkillCritDamage, &S::skillCritDamage},
    {StatKind::BonusDamagePvP, &S::bonusDamagePvp},
};

}  // namespace

std::span<const StatField<HeroBasicStats>> HeroBasicStats::StatFields() { return kStatFields; }

void HeroBasicStats::Properties2Map() { RegisterStats(*this, false); }

std::unique_ptr<HeroBasicStats> HeroBasicStats::Clone() const { return std::make_unique<HeroBasicStats>(*this); }

}  // namespace config
