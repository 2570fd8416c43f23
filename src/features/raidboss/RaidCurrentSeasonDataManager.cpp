/*
 * Derives the current server time and the season's state from the last values the cloud reported.
 */
#include "features/raidboss/RaidCurrentSeasonDataManager.h"

#include "platform/engine/loop/TimeSource.h"

namespace features {

int64_t RaidCurrentSeasonDataManager::RealMilliseconds() const {
    return static_cast<int64_t>(clock.RealtimeSinceStartup() * 1000.0);
}

void RaidCurrentSeasonDataManager::SetServerTime(int64_t serverTime) {
    currentTimeInMilisecond = serverTime;
    timeStartCheck = RealMilliseconds();
    hasLoadServerTime = true;
}

int64_t RaidCurrentSeasonDataManager::GetCurrentTime() const {
    if (!hasLoadServerTime) return 0;
    // Server time 10000 received at 2.5 s of real time reads 11500 at 4 s: 10000 + (4000 - 2500).
    return currentTimeInMilisecond + (RealMilliseconds() - timeStartCheck);
}

void RaidCurrentSeasonDataManager::SetSeasonInfo(const raid::GetSeasonDataResult& seasonData) {
    seasonEndTime = seasonData.currentSeasonEndTime;
    seasonStartTime = seasonData.currentSeasonStartTime;
    // The code shown as seasonal comes from the season count, not from the id.
    seasonalCode = seasonData.seasonCount;
    seasonId = seasonData.seasonId;
    hasLoadSeasonInfo = true;
}

bool RaidCurrentSeasonDataManager::IsUnderProcess() const {
    if (!hasLoadServerTime) return false;
    const int64_t now = GetCurrentTime();
    // Both bounds are 0 until season info arrives, so a positive server time alone already gives
    // true.
    return now < seasonStartTime || now > seasonEndTime;
}

bool RaidCurrentSeasonDataManager::IsOutdatedSeason() const {
    return hasLoadServerTime && seasonEndTime < GetCurrentTime();
}

}  // namespace features
