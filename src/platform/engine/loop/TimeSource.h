#pragma once

#include <cstdint>

namespace platform::engine {

// The engine's clocks as the game reads them. The engine moves in ticks; each
// tick advances unscaled time by its length and scaled time by that length
// times the time scale. Scaled time stands still while the game is in the
// background, so nothing catches up after it comes back.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Scaled game time since start, in whole milliseconds.
    virtual int64_t ScaledMs() const = 0;
    // Scaled game time since start, in seconds.
    virtual double ScaledSeconds() const = 0;
    // The scaled length of the last tick, in seconds.
    virtual float DeltaTime() const = 0;
    // The unscaled length of the last tick, in seconds.
    virtual float UnscaledDeltaTime() const = 0;
    // Unscaled tick time since start, in seconds.
    virtual double UnscaledTime() const = 0;
    // Real seconds since start, from the monotonic clock.
    virtual double RealtimeSinceStartup() const = 0;
    // Ticks since start.
    virtual int64_t FrameCount() const = 0;

    virtual float TimeScale() const = 0;
    // A negative, infinite or undefined scale is taken as 0, and logged.
    virtual void SetTimeScale(float scale) = 0;
};

}  // namespace platform::engine
