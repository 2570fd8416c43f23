#pragma once

#include <cstdint>

#include "helpers/TimeUtils.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"

namespace userdata_test {

// Makes the game clock a manual one for the test's duration: `Set` puts it at
// a wall time in seconds (UTC) with a local offset, and the game clock reads
// that local time.
class ManualGameClock {
public:
    explicit ManualGameClock(int64_t unixSeconds = 0, int32_t localOffsetSeconds = 0)
        : wall_(unixSeconds * 1000, localOffsetSeconds) {
        helpers::TimeUtils::SetTimeStamp(0);
        helpers::TimeUtils::SetClocks(&wall_, &realTime_);
    }
    ~ManualGameClock() { helpers::TimeUtils::SetClocks(nullptr, nullptr); }

    ManualGameClock(const ManualGameClock&) = delete;
    ManualGameClock& operator=(const ManualGameClock&) = delete;

    void Set(int64_t unixSeconds) { wall_.SetUnixMs(unixSeconds * 1000); }
    void Advance(int64_t seconds) { wall_.AdvanceMs(seconds * 1000); }
    void AdvanceMs(int64_t milliseconds) { wall_.AdvanceMs(milliseconds); }

private:
    platform::engine::ManualWallClock wall_;
    platform::engine::ManualMonotonicClock realTime_;
};

}  // namespace userdata_test
