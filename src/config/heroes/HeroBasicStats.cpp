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

void HeroBasicStats::Properties2Map() {
    using helpers::TransferType;
    const std::pair<const char*, double> stats[] = {
        {"critchance", CritChance},
        {"critDamage", CritDamage},
        {"magicResist", MagicResist},
        {"DmgReduction", DamageReduction},
        {"DmgBlockPerAttack", DamageBlockPerAttack},
        {"MagicDamageBarrier", MagicDamageBarrier},
        {"DmgAmplification", DamageAmplification},
        {"KnockBackWeight", KnockbackWeight},
        {"KnockdownWeight", KnockdownWeight},
        {"atkSpd", AtkSpd},
        {"movSpd", MovSpd},
        {"BlockChance", BlockChance},
        {"dodgeChance", DodgeChance},
        {"skillCritChance", skillCritChance},
        {"skillCritDamage", skillCritDamage},
        {"bonusDamagePvp", bonusDamagePvp},
    };
    for (const auto& [key, value] : stats) AddTransferData(key, TransferType::PLUS, value, false);
}

std::unique_ptr<HeroBasicStats> HeroBasicStats::Clone() const { return std::make_unique<HeroBasicStats>(*this); }

}  // namespace config
