#pragma once

#include <cstdint>

namespace platform::engine {

class MonotonicClock;

// The device's calendar clock.
class WallClock {
public:
    virtual ~WallClock() = default;

    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t NowUnixMs() const = 0;
    // Seconds since 1970-01-01 00:00 UTC, rounded down.
    int64_t NowUnixSeconds() const;
    // How far the device's local time is ahead of UTC at the given moment
    // (seconds since 1970), daylight saving included.
    virtual int32_t LocalOffsetSeconds(int64_t unixSeconds) const = 0;
};

// The operating system's clock and time zone.
class SystemWallClock final : public WallClock {
public:
    int64_t NowUnixMs() const override;
    int32_t LocalOffsetSeconds(int64_t unixSeconds) const override;
};

// A wall clock that moves only when told; for tests and scripted runs.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t unixMs = 0, int32_t localOffsetSeconds = 0)
        : nowMs_(unixMs), offsetSeconds_(localOffsetSeconds) {}

    int64_t NowUnixMs() const override { return nowMs_; }
    int32_t LocalOffsetSeconds(int64_t) const override { return offsetSeconds_; }

    void SetUnixMs(int64_t unixMs) { nowMs_ = unixMs; }
    void AdvanceMs(int64_t ms) { nowMs_ += ms; }
    void SetLocalOffsetSeconds(int32_t seconds) { offsetSeconds_ = seconds; }

private:
    int64_t nowMs_;
    int32_t offsetSeconds_;
};

// A wall clock that shows an instant when it is made and moves on with a
// monotonic clock, in UTC (no local offset): with a clock the loop moves by
// its ticks, a run sees the same times whenever and wherever it is played.
class FollowingWallClock final : public WallClock {
public:
    // The clock outlives this one.
    FollowingWallClock(int64_t startUnixMs, const MonotonicClock& elapsed);

    int64_t NowUnixMs() const override;
    int32_t LocalOffsetSeconds(int64_t) const override { return 0; }

private:
    int64_t startMs_;
    const MonotonicClock& elapsed_;
    double origin_;
};

}  // namespace platform::engine
