/*
 * Takes a fighter's final stats and turns them into one whole, non-negative power number.
 */
#include "features/arena/PowerCalculator.h"

#include <cmath>
#include <limits>

#include "config/stats/EntityAbilities.h"

namespace features {

PowerCalculator PowerCalculator::Of(const config::EntityAbilities& stats) {
    return PowerCalculator(stats.FinalAttack(), stats.FinalDef(), stats.FinalHp());
}

int32_t PowerCalculator::Calculate() const {
    constexpr double kDefenceShare = static_cast<double>(0.1f);
    // For attack 10, defence 0 and health 50 this is the root of 500, about 22.36, returned as 22.
    const double power = std::sqrt(atk * (hp + def * kDefenceShare));
    // NaN fails this test too.
    if (!(power >= 0.0)) return 0;
    // Also catches infinity; casting a double beyond int32_t would be undefined.
    if (power >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(power);
}

}  // namespace features
