/*
 * Binds a pool-size port that answers one copy whatever it is asked, leaving a port that is
 * already bound in place.
 */
#include "app/standins/StandInDailyChallenge.h"

#include <memory>

#include "app/standins/StandInBinding.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void BindStandInDailyChallenge(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfUnbound<dungeon::DailyChallengePoolCounts>(binder, bound, std::make_shared<StandInDailyChallengePoolCounts>());
}

}  // namespace app
