#include "features/arena/ArenaAnalytics.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "userdata/MainCharacterData.h"

namespace features {

void ArenaAnalytics::SendCoreLoopArena(const userdata::MainCharacterData& hero, const std::string& metricName, int32_t seasonalCode) {
    core::DLog::Log(fmt::format("Analytics: {0}: hero {1} group {2}, season {3}", metricName, hero.id, hero.groupId, seasonalCode));
}

void ArenaAnalytics::SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) {
    core::DLog::Log(fmt::format("Analytics: core_claim_pvpseason_reward: hero {0} group {1}, season {2}", hero.id, hero.groupId,
                                seasonalCode));
}

}  // namespace features
