/*
 * Describes the basic stats row twice: a field list for loading it from JSON, and a shorter list
 * of the 16 numbers that count as stats. Properties2Map registers the stats from the members'
 * current values, so the row has to be filled first. A new stat needs a member and an entry in
 * both lists; with the first alone it would load but not be listed as a stat.
 */
#include "config/heroes/HeroBasicStats.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

// Covers all 25 members, including the ids, the name and the body flags that are not stats. The
// order here differs from the registration order: BlockChance follows bonusDamagePvp here but
// stands before DodgeChance in the stat list, so neither list can be copied over the other.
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

// In registration order.
constexpr StatField<HeroBasicStats> kBasicStatFields[] = {
    {StatKind::CritChance, &HeroBasicStats::CritChance},
    {StatKind::CritDamage, &HeroBasicStats::CritDamage},
    {StatKind::MagicResist, &HeroBasicStats::MagicResist},
    {StatKind::DamageReduction, &HeroBasicStats::DamageReduction},
    {StatKind::DamageBlockPerAttack, &HeroBasicStats::DamageBlockPerAttack},
    {StatKind::MagicDamageBarrier, &HeroBasicStats::MagicDamageBarrier},
    {StatKind::DamageAmplification, &HeroBasicStats::DamageAmplification},
    {StatKind::KnockbackWeight, &HeroBasicStats::KnockbackWeight},
    {StatKind::KnockdownWeight, &HeroBasicStats::KnockdownWeight},
    {StatKind::AtkSpd, &HeroBasicStats::AtkSpd},
    {StatKind::MovSpd, &HeroBasicStats::MovSpd},
    {StatKind::BlockChance, &HeroBasicStats::BlockChance},
    {StatKind::DodgeChance, &HeroBasicStats::DodgeChance},
    {StatKind::SkillCritChance, &HeroBasicStats::skillCritChance},
    {StatKind::SkillCritDamage, &HeroBasicStats::skillCritDamage},
    {StatKind::BonusDamagePvP, &HeroBasicStats::bonusDamagePvp},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// nothing is allocated.
std::span<const StatField<HeroBasicStats>> HeroBasicStats::StatFields() { return kBasicStatFields; }

// The false marks these stats as not being main values.
void HeroBasicStats::Properties2Map() { RegisterStats(*this, false); }

// Copies through this class's copy constructor, so a derived class has to override Clone, or its
// copy would be cut down to a HeroBasicStats.
std::unique_ptr<HeroBasicStats> HeroBasicStats::Clone() const { return std::make_unique<HeroBasicStats>(*this); }

}  // namespace config
