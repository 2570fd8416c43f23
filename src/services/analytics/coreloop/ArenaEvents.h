#pragma once

#include <cstdint>

#include "services/analytics/MetricNames.h"

namespace services {

class CoreloopData;
class Sender;

// An arena season or match milestone, first generation only: the core-loop
// head and "pvpSeasonalCode", under the milestone's name.
class Arena {
public:
    Arena(MetricName metricName, const CoreloopData& coreloopData, int32_t seasonalCode)
        : metricName(metricName), coreloopData(&coreloopData), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    MetricName metricName;
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
};

// core_claim_pvpseason_reward: the head with the balances and
// "pvp_season_code".
class NewClaimRewardPvp {
public:
    NewClaimRewardPvp(const CoreloopData& coreloopData, int32_t seasonalCode)
        : coreloopData(&coreloopData), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
};

}  // namespace services
