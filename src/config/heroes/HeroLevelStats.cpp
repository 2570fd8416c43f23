/*
 * Ties a level row's members to their JSON keys, to the stat kinds it registers and to a plain
 * member-by-member copy. The field table and Clone cover the same 17 members, while the stat list
 * holds 9 of them. None of the three lists is derived from another, so a new member must be added
 * by hand to each one that should carry it.
 */
#include "config/heroes/HeroLevelStats.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<HeroLevelStats>& HeroLevelStats::JsonFields() {
    using S = HeroLevelStats;
    // Built on the first call and then shared; the language makes the initialisation of a local
    // static thread-safe, and the reference stays valid until the program ends.
    static const auto fields = FieldTable<S>("HeroLevelStats")
                                   .Field("level", &S::level)
                                   .Field("id", &S::id)
                                   .Field("groupId", &S::groupId)
                                   .Field("type", &S::type)
                                   .Field("aiTag", &S::aiTag)
                                   .Field("HP", &S::HP)
                                   .Field("Def", &S::Def)
                                   .Field("Atk", &S::Atk)
                                   .Field("MagicResist", &S::MagicResist)
                                   .Field("DamageReduction", &S::DamageReduction)
                                   .Field("DamageBlockPerAttack", &S::DamageBlockPerAttack)
                                   .Field("MagicDamageBarrier", &S::MagicDamageBarrier)
                                   .Field("KnockbackWeight", &S::KnockbackWeight)
                                   .Field("KnockdownWeight", &S::KnockdownWeight)
                                   .Field("MoveSpeed", &S::MoveSpeed)
                                   .Field("expToNextLevel", &S::expToNextLevel)
                                   .Field("expNeededToReachLevel", &S::expNeededToReachLevel);
    return fields;
}

namespace {

// In registration order.
constexpr StatField<HeroLevelStats> kLevelStatFields[] = {
    {StatKind::HP, &HeroLevelStats::HP},
    {StatKind::Def, &HeroLevelStats::Def},
    {StatKind::Atk, &HeroLevelStats::Atk},
    {StatKind::MagicResist, &HeroLevelStats::MagicResist},
    {StatKind::DamageReduction, &HeroLevelStats::DamageReduction},
    {StatKind::DamageBlockPerAttack, &HeroLevelStats::DamageBlockPerAttack},
    {StatKind::MagicDamageBarrier, &HeroLevelStats::MagicDamageBarrier},
    {StatKind::KnockbackWeight, &HeroLevelStats::KnockbackWeight},
    {StatKind::KnockdownWeight, &HeroLevelStats::KnockdownWeight},
};

}  // namespace

// The span views a constexpr array with static storage, so a caller may keep it.
std::span<const StatField<HeroLevelStats>> HeroLevelStats::StatFields() { return kLevelStatFields; }

void HeroLevelStats::Properties2Map() { RegisterStats(*this, false); }

// Only the members change here. Whatever this row registered earlier still reflects its former
// values, so a copy belongs before the call to Properties2Map.
void HeroLevelStats::Clone(const HeroLevelStats& other) {
    level = other.level;
    id = other.id;
    groupId = other.groupId;
    type = other.type;
    aiTag = other.aiTag;
    HP = other.HP;
    Def = other.Def;
    Atk = other.Atk;
    MagicResist = other.MagicResist;
    DamageReduction = other.DamageReduction;
    DamageBlockPerAttack = other.DamageBlockPerAttack;
    MagicDamageBarrier = other.MagicDamageBarrier;
    KnockbackWeight = other.KnockbackWeight;
    KnockdownWeight = other.KnockdownWeight;
    MoveSpeed = other.MoveSpeed;
    expToNextLevel = other.expToNextLevel;
    expNeededToReachLevel = other.expNeededToReachLevel;
}

}  // namespace config
