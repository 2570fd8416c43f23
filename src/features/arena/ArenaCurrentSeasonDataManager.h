#pragma once

#include <cstdint>

namespace platform::engine {
class TimeSource;
}

namespace features {

// The arena's server clock and current season for this run, as the arena's
// cloud functions last reported them; nothing of it is saved. The server
// time runs on with the device's real time.
class ArenaCurrentSeasonDataManager final {
public:
    // The clock must outlive the manager.
    explicit ArenaCurrentSeasonDataManager(const platform::engine::TimeSource& clock) : clock(clock) {}

    void SetServerTime(int64_t currentTimeInMilisecond);
    void SetSeasonInfo(int64_t seasonStartTime, int64_t seasonEndTime, int32_t seasonCount);
    // 0 until a server time arrived; else that time plus the real
    // milliseconds since it arrived.
    int64_t GetCurrentTime() const;
    int64_t GetServerStartTime() const { return seasonStartTime; }
    int64_t GetSeasonEndTime() const { return seasonEndTime; }
    int32_t GetSeasonalCode() const { return seasonalCode; }
    bool HasLoadServerTime() const { return hasLoadServerTime; }
    bool HasLoadSeasonInfo() const { return hasLoadSeasonInfo; }
    // The server time is known and the season has not begun.
    bool IsUnderProcess() const;
    void SetAnotherSeasonStart(bool started) { anotherSeasonStart = started; }
    bool IsAnotherSeasonStart() const { return anotherSeasonStart; }

private:
    int64_t RealMilliseconds() const;

    const platform::engine::TimeSource& clock;
    int64_t currentTimeInMilisecond = 0;
    int64_t timeStartCheck = 0;
    int64_t seasonEndTime = 0;
    int64_t seasonStartTime = 0;
    bool hasLoadSeasonInfo = false;
    int32_t seasonalCode = 1;
    bool hasLoadServerTime = false;
    bool anotherSeasonStart = false;
};

}  // namespace features
