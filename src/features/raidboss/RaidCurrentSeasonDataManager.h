#pragma once

#include <cstdint>

#include "features/raidboss/RaidCloudRecords.h"

namespace platform::engine {
class TimeSource;
}

namespace features {

// The raid's server clock and current season for this run, as the raid's
// cloud functions last reported them; nothing of it is saved. The server
// time runs on with the device's real time (not the game's scaled time),
// so it keeps going while the game is paused.
class RaidCurrentSeasonDataManager final {
public:
    // The clock must outlive the manager.
    explicit RaidCurrentSeasonDataManager(const platform::engine::TimeSource& clock) : clock(clock) {}

    void SetServerTime(int64_t currentTimeInMilisecond);
    // 0 until a server time arrived; else that time plus the real
    // milliseconds since it arrived.
    int64_t GetCurrentTime() const;
    void SetSeasonInfo(const raid::GetSeasonDataResult& seasonData);

    int32_t GetSeasonalCode() const { return seasonalCode; }
    int32_t GetSeasonId() const { return seasonId; }
    bool HasLoadSeasonInfo() const { return hasLoadSeasonInfo; }
    bool HasLoadServerTime() const { return hasLoadServerTime; }
    int64_t GetSeasonEndTime() const { return seasonEndTime; }
    int64_t GetSeasonStartTime() const { return seasonStartTime; }
    // Between a season's end and the next start; false without a server time.
    bool IsUnderProcess() const;
    // The season has ended; false without a server time.
    bool IsOutdatedSeason() const;

private:
    // The real time since start-up in whole milliseconds.
    int64_t RealMilliseconds() const;

    const platform::engine::TimeSource& clock;
    int64_t currentTimeInMilisecond = 0;
    int64_t timeStartCheck = 0;
    int64_t seasonEndTime = 0;
    int64_t seasonStartTime = 0;
    bool hasLoadSeasonInfo = false;
    int32_t seasonalCode = 1;
    int32_t seasonId = 0;
    bool hasLoadServerTime = false;
};

}  // namespace features
