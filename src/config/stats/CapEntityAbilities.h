#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/stats/EntityAbilities.h"
#include "config/stats/StatsCap.h"

namespace config {

class HeroConfig;

// A hero's stat block: six final values are bounded by the hero's cap row.
class CapEntityAbilities : public EntityAbilities {
public:
    // Looks the cap row up in the hero table; a hero without one is logged
    // and its block behaves as an uncapped one.
    CapEntityAbilities(int32_t groupId, int32_t subId, const HeroConfig& heroConfig);

    int32_t GroupId() const { return groupId; }
    int32_t SubId() const { return subId; }
    // The cap row, or none.
    const std::optional<StatsCap>& Cap() const { return sc; }

    std::unique_ptr<EntityAbilities> Clone() const override;

    double FinalCritChance() const override;
    double FinalMagicResist() const override;
    double FinalAttackSpeed() const override;
    double FinalCooldownReduction() const override;
    // Bounded by moveSpeed as stored, not divided by 100.
    double FinalBonusMovSpd() const override;
    double FinalDamageReduction() const override;

private:
    CapEntityAbilities(const CapEntityAbilities&) = default;

    double Capped(double value, double StatsCap::*cap) const;

    int32_t groupId;
    int32_t subId;
    std::optional<StatsCap> sc;
};

}  // namespace config
