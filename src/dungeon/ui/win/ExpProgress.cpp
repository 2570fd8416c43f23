/*
 * Places an experience total on a hero's level curve, giving the whole level plus a fraction that
 * callers split with floor. The rows must be in ascending order of need, because the search stops
 * at the first one not reached.
 */
#include "dungeon/ui/win/ExpProgress.h"

#include <cstddef>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"

namespace dungeon {

namespace {

// Staying below 1 keeps the floor on the last level: 30.99 still reads as level 30.
constexpr float kMaxLevelFraction = 0.99f;

}  // namespace

float GetExpProgress(int32_t totalExp, int32_t groupId, int32_t subId, const config::HeroConfig& heroConfig) {
    const auto* curve = heroConfig.GetListUserExp(groupId, subId);
    if (curve == nullptr || curve->empty()) return 1.0f;
    std::size_t reached = 0;
    while (reached + 1 < curve->size() && (*curve)[reached + 1]->expNeededToReachLevel <= totalExp) ++reached;
    const config::HeroLevelStats& row = *(*curve)[reached];
    if (reached + 1 == curve->size()) return static_cast<float>(row.level) + kMaxLevelFraction;
    const int32_t toNext = (*curve)[reached + 1]->expToNextLevel;
    // With 100 needed for level 3, a toNext of 50 and a total of 120, the result is 3.4.
    const float fraction =
        toNext > 0 ? static_cast<float>(totalExp - row.expNeededToReachLevel) / static_cast<float>(toNext) : 0.0f;
    return static_cast<float>(row.level) + fraction;
}

int32_t GetMaxLevel(int32_t groupId, int32_t subId, const config::HeroConfig& heroConfig) {
    const auto* curve = heroConfig.GetListUserExp(groupId, subId);
    return curve == nullptr || curve->empty() ? 1 : curve->back()->level;
}

}  // namespace dungeon
