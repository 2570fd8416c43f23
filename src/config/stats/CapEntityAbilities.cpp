/*
 * Bounds six of a stat block's final values by one hero's cap row. The constructor copies the row
 * into the block, and each override passes the base formula's result through Capped. The raw stats
 * are never cut, so adding more stats still works on the full sums.
 */
#include "config/stats/CapEntityAbilities.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/heroes/HeroConfig.h"
#include "core/DLog.h"

namespace config {

CapEntityAbilities::CapEntityAbilities(int32_t groupId, int32_t subId, const HeroConfig& heroConfig)
    : groupId(groupId), subId(subId) {
    StatsCap cap;
    if (heroConfig.FindStatsCap(groupId, subId, cap)) {
        sc = cap;
    } else {
        core::DLog::LogError(
            fmt::format("Not found stats cap for hero of group id: '{0}' subId '{1}'", groupId, subId));
    }
}

std::unique_ptr<EntityAbilities> CapEntityAbilities::Clone() const {
    return std::unique_ptr<EntityAbilities>(new CapEntityAbilities(*this));
}

// Only an upper bound: with a critRate cap of 50, a sum of 62 gives 50 and 40 stays 40. A 0 in a
// present row is a real cap, not "no cap".
double CapEntityAbilities::Capped(double value, double StatsCap::*cap) const {
    return sc ? std::min(value, (*sc).*cap) : value;
}

double CapEntityAbilities::FinalCritChance() const {
    // The qualified call is needed: an unqualified one would dispatch back here and recurse
    // without end.
    return Capped(EntityAbilities::FinalCritChance(), &StatsCap::critRate);
}

double CapEntityAbilities::FinalMagicResist() const {
    return Capped(EntityAbilities::FinalMagicResist(), &StatsCap::magicResistance);
}

double CapEntityAbilities::FinalAttackSpeed() const {
    return Capped(EntityAbilities::FinalAttackSpeed(), &StatsCap::atkSpeed);
}

double CapEntityAbilities::FinalCooldownReduction() const {
    return Capped(EntityAbilities::FinalCooldownReduction(), &StatsCap::cooldownReduction);
}

double CapEntityAbilities::FinalBonusMovSpd() const {
    return Capped(EntityAbilities::FinalBonusMovSpd(), &StatsCap::moveSpeed);
}

double CapEntityAbilities::FinalDamageReduction() const {
    return Capped(EntityAbilities::FinalDamageReduction(), &StatsCap::dmgReduction);
}

}  // namespace config
