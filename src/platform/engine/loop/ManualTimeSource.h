#pragma once

#include <cstdint>

#include "platform/engine/loop/TimeSource.h"

namespace platform::engine {

class MonotonicClock;

// The engine's time, moved on by whoever drives it: the main loop by one tick
// at a time, tests by any amount. Durations are counted in whole
// microseconds, so a run of equal ticks adds up exactly.
class ManualTimeSource final : public TimeSource {
public:
    // Real time comes from the clock, which must outlive this object.
    explicit ManualTimeSource(const MonotonicClock& realClock) : realClock_(realClock) {}

    // One tick of the given unscaled length (negative lengths count as 0).
    void Advance(double unscaledSeconds);
    // While paused (the game is in the background) ticks move unscaled and
    // real time only.
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    int64_t ScaledMs() const override;
    double ScaledSeconds() const override { return scaledMicroseconds_ / 1e6; }
    float DeltaTime() const override { return deltaTime_; }
    float UnscaledDeltaTime() const override { return unscaledDeltaTime_; }
    double UnscaledTime() const override { return static_cast<double>(unscaledMicroseconds_) / 1e6; }
    double RealtimeSinceStartup() const override;
    int64_t FrameCount() const override { return frameCount_; }
    float TimeScale() const override { return timeScale_; }
    void SetTimeScale(float scale) override;

private:
    const MonotonicClock& realClock_;
    double scaledMicroseconds_ = 0.0;  // fractions carried between ticks
    int64_t unscaledMicroseconds_ = 0;
    int64_t frameCount_ = 0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    bool paused_ = false;
};

}  // namespace platform::engine
