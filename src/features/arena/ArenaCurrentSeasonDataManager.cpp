/*
 * Keeps a server clock by adding the real time passed since SetServerTime to the time it was
 * given, and compares that clock with the stored season start.
 */
#include "features/arena/ArenaCurrentSeasonDataManager.h"

#include "platform/engine/loop/TimeSource.h"

namespace features {

int64_t ArenaCurrentSeasonDataManager::RealMilliseconds() const {
    return static_cast<int64_t>(clock.RealtimeSinceStartup() * 1000.0);
}

void ArenaCurrentSeasonDataManager::SetServerTime(int64_t serverTime) {
    currentTimeInMilisecond = serverTime;
    timeStartCheck = RealMilliseconds();
    hasLoadServerTime = true;
}

void ArenaCurrentSeasonDataManager::SetSeasonInfo(int64_t start, int64_t end, int32_t seasonCount) {
    seasonStartTime = start;
    seasonEndTime = end;
    seasonalCode = seasonCount;
    hasLoadSeasonInfo = true;
}

int64_t ArenaCurrentSeasonDataManager::GetCurrentTime() const {
    if (!hasLoadServerTime) return 0;
    // A server time of 5000 stored at real time 2000 reads as 5000 + (3500 - 2000) = 6500 at real
    // time 3500.
    return currentTimeInMilisecond + (RealMilliseconds() - timeStartCheck);
}

bool ArenaCurrentSeasonDataManager::IsUnderProcess() const {
    return hasLoadServerTime && GetCurrentTime() < seasonStartTime;
}

}  // namespace features
