#pragma once

#include <functional>
#include <memory>

#include "features/arena/ArenaSeasonEntry.h"

namespace services {
class Metric;
}

namespace features {

// The arena's analytics events through the game's analytics facade, asked
// for at each event (none: nothing is sent), each describing the hero as
// saved at that moment.
class ArenaAnalytics final : public ArenaMetric {
public:
    explicit ArenaAnalytics(std::function<std::shared_ptr<services::Metric>()> metric) : metric(std::move(metric)) {}

    void SendCoreLoopArena(const userdata::MainCharacterData& hero, services::MetricName metricName,
                           int32_t seasonalCode) override;
    void SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) override;
    void SendCoreLoopArenaRankup(const userdata::MainCharacterData& hero) override;
    void SendCoreLoopMatchup(services::MetricName metricName, const std::string& winnerName, int32_t seasonalCode) override;

private:
    std::function<std::shared_ptr<services::Metric>()> metric;
};

}  // namespace features
