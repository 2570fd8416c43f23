/*
 * Swaps a scheduler between the game's info source and the hand-set one, parking the game's source
 * in gameInfo meanwhile, and works out the moment the hand-set offsets count from.
 */
#include "features/notification/TestInfo.h"

#include "helpers/TimeUtils.h"

namespace features {

std::shared_ptr<TestInfo> TestInfo::instance;

void TestInfo::ApplyTo(Notification& scheduler) {
    const bool onThis = scheduler.GetInfo().get() == this;
    if (inUse && !onThis) {
        gameInfo = scheduler.GetInfo();
        scheduler.SetInfo(instance);
    } else if (!inUse && onThis && gameInfo) {
        // With no parked source this branch is skipped, so the scheduler is not handed null.
        scheduler.SetInfo(std::move(gameInfo));
        gameInfo = nullptr;
    }
}

int64_t TestInfo::CurrentTimeInMillis() {
    return (fixedCurrentTime ? currentTimeInSeconds : int64_t{helpers::TimeUtils::CurrentTimeInSecond()}) * 1000;
}

}  // namespace features
