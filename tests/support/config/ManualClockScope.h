#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"

namespace test_support {

// While it lives, the game clock reads a manual wall clock, set by UTC texts
// in the forms of the date-time reader ("2025-03-10T12:00:00"); afterwards
// the system's clocks are back.
class ManualClockScope {
public:
    explicit ManualClockScope(std::string_view utcNow);
    ~ManualClockScope();
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    void Set(std::string_view utcNow);
    void SetMilliseconds(int64_t unixMs) { wall_.SetUnixMs(unixMs); }

private:
    platform::engine::ManualWallClock wall_;
    platform::engine::ManualMonotonicClock realTime_;
};

}  // namespace test_support
