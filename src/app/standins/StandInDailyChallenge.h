#pragma once

#include "app/standins/StandIns.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"

namespace app {

// The daily challenge's pools until the challenge lands: no pool names a
// monster, so each starts with one copy.
class StandInDailyChallengePoolCounts final : public dungeon::DailyChallengePoolCounts {
public:
    int32_t GetInitCount(int32_t, int32_t) override { return 1; }
};

// Binds the daily challenge's pool sizes.
void BindStandInDailyChallenge(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
