/*
 * Keeps unscaled time as whole microseconds and scaled time as a double, both moved on by Advance,
 * while real time is read from the clock on request.
 */
#include "platform/engine/loop/ManualTimeSource.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/LogSink.h"
#include "platform/engine/MonotonicClock.h"

namespace platform::engine {

void ManualTimeSource::Advance(double unscaledSeconds) {
    const int64_t micros = unscaledSeconds > 0 ? std::llround(unscaledSeconds * 1e6) : 0;
    ++frameCount_;
    unscaledMicroseconds_ += micros;
    unscaledDeltaTime_ = static_cast<float>(static_cast<double>(micros) / 1e6);
    // A tick of 0.02 s is 20000 µs; at scale 0.5 it adds 10000 and the delta is 0.01 s. Pausing
    // leaves the scale itself alone, so it applies again on resuming.
    const double scaled = paused_ ? 0.0 : static_cast<double>(micros) * static_cast<double>(timeScale_);
    scaledMicroseconds_ += scaled;
    deltaTime_ = static_cast<float>(scaled / 1e6);
}

int64_t ManualTimeSource::ScaledMs() const {
    return static_cast<int64_t>(std::floor(scaledMicroseconds_ / 1000.0));
}

double ManualTimeSource::RealtimeSinceStartup() const { return realClock_.SecondsSinceStart(); }

void ManualTimeSource::SetTimeScale(float scale) {
    // An infinite or NaN scale would spoil the running total for good.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log().Write(LogSink::Level::Warning, fmt::format("Time scale {0} is not allowed: using 0", scale));
        scale = 0.0f;
    }
    timeScale_ = scale;
}

}  // namespace platform::engine
