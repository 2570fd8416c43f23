#pragma once

#include "features/arena/ArenaSeasonEntry.h"

namespace features {

// The arena's analytics events, written to the game's log.
class ArenaAnalytics final : public ArenaMetric {
public:
    void SendCoreLoopArena(const userdata::MainCharacterData& hero, const std::string& metricName, int32_t seasonalCode) override;
    void SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) override;
};

}  // namespace features
