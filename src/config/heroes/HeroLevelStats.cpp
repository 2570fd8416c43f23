#include "config/heroes/HeroLevelStats.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<HeroLevelStats>& HeroLevelStats::JsonFields() {
    using S = HeroLevelStats;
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

void HeroLevelStats::Properties2Map() {
    using helpers::TransferType;
    const std::pair<const char*, double> stats[] = {
        {"maxHP", HP},
        {"defPw", Def},
        {"atkPw", Atk},
        {"magicResist", MagicResist},
        {"DmgReduction", DamageReduction},
        {"DmgBlockPerAttack", DamageBlockPerAttack},
        {"MagicDamageBarrier", MagicDamageBarrier},
        {"KnockBackWeight", KnockbackWeight},
        {"KnockdownWeight", KnockdownWeight},
    };
    for (const auto& [key, value] : stats) AddTransferData(key, TransferType::PLUS, value, false);
}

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
