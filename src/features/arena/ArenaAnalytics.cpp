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

void ArenaAnalytics::SendCoreLoopArenaRankup(const userdata::MainCharacterData& hero) {
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopArenaRankup(services::DefaultCoreloopData::OfRunningGame(hero));
}

void ArenaAnalytics::SendCoreLoopMatchup(services::MetricName metricName, const std::string& winnerName, int32_t seasonalCode) {
    if (const auto facade = metric ? metric() : nullptr) facade->SendCoreLoopMatchup(metricName, winnerName, seasonalCode);
}

}  // namespace features
