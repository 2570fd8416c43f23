#include "features/raidboss/RaidCurrentSeasonDataManager.h"

#include <limits>

#include "platform/engine/loop/TimeSource.h"

namespace features {

float RaidCurrentSeasonDataManager::RealMilliseconds() const {
    return static_cast<float>(clock.RealtimeSinceStartup()) * 1000.0f;
}

void RaidCurrentSeasonDataManager::SetServerTime(int64_t serverTime) {
    currentTimeInMilisecond = serverTime;
    timeStartCheck = static_cast<int64_t>(RealMilliseconds());
    hasLoadServerTime = true;
}

int64_t RaidCurrentSeasonDataManager::GetCurrentTime() const {
    if (!hasLoadServerTime) return 0;
    const float passed = RealMilliseconds() - static_cast<float>(timeStartCheck);
    // A 32-bit count of milliseconds covers 24 days of play; beyond, it stays
    // at its largest rather than wrapping.
    if (passed >= 2147483647.0f) return currentTimeInMilisecond + std::numeric_limits<int32_t>::max();
    return currentTimeInMilisecond + static_cast<int32_t>(passed);
}

void RaidCurrentSeasonDataManager::SetSeasonInfo(const raid::GetSeasonDataResult& seasonData) {
    seasonEndTime = seasonData.currentSeasonEndTime;
    seasonStartTime = seasonData.currentSeasonStartTime;
    seasonalCode = seasonData.seasonCount;
    seasonId = seasonData.seasonId;
    hasLoadSeasonInfo = true;
}

bool RaidCurrentSeasonDataManager::IsUnderProcess() const {
    if (!hasLoadServerTime) return false;
    const int64_t now = GetCurrentTime();
    return now < seasonStartTime || now > seasonEndTime;
}

bool RaidCurrentSeasonDataManager::IsOutdatedSeason() const {
    return hasLoadServerTime && seasonEndTime < GetCurrentTime();
}

}  // namespace features
