#include "features/arena/ArenaAnalytics.h"

#include "services/analytics/Metric.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace features {

void ArenaAnalytics::SendCoreLoopArena(const userdata::MainCharacterData& hero, services::MetricName metricName,
                                       int32_t seasonalCode) {
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopArena(services::DefaultCoreloopData::OfRunningGame(hero), metricName, seasonalCode);
}

void ArenaAnalytics::SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) {
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopClaimRewardPvp(services::DefaultCoreloopData::OfRunningGame(hero), seasonalCode);
}

}  // namespace features
