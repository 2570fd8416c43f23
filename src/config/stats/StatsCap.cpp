/*
 * Binds the ten members of a cap row to their JSON names, in a table built on the first call and
 * reused afterwards.
 */
#include "config/stats/StatsCap.h"

#include "config/registry/TableMaps.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<StatsCap>& StatsCap::JsonFields() {
    using S = StatsCap;
    // The quoted names must match the data, whatever the members are called. Values are bound as
    // stored: a moveSpeed of 350 stays 350 here, and MoveSpeed() turns it into 3.5.
    static const auto fields = FieldTable<S>("StatsCap")
                                   .Field("groupId", &S::groupId)
                                   .Field("subId", &S::subId)
                                   .Field("atkSpeed", &S::atkSpeed)
                                   .Field("moveSpeed", &S::moveSpeed)
                                   .Field("runAnimationTimeScale", &S::runAnimationTimeScale)
                                   .Field("critRate", &S::critRate)
                                   .Field("dmgReduction", &S::dmgReduction)
                                   .Field("magicResistance", &S::magicResistance)
                                   .Field("cooldownReduction", &S::cooldownReduction)
                                   .Field("lifeSteal", &S::lifeSteal);
    return fields;
}

}  // namespace config
