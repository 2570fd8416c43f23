/*
 * Adds up the real rate of each frame until half a second of game time has passed, then Sample
 * turns the sum into text, a colour and, while tracking, records.
 */
#include "services/analytics/FrameRateMeter.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace services {

FrameRateMeter::FrameRateMeter() { Sample(); }

void FrameRateMeter::Frame(float scaledDeltaTime, float timeScale) {
    // With both arguments 0 this is 0 / 0, a NaN that stays in the sum until Sample clears it.
    // Such a frame adds no game time either, so the window can close only after play resumes.
    accum_ += timeScale / scaledDeltaTime;
    ++frames_;
    windowElapsed_ += scaledDeltaTime;
    if (windowElapsed_ < kWindowSeconds) return;
    windowElapsed_ = 0.0f;
    Sample();
}

void FrameRateMeter::StartTrackFps() {
    minFps_ = std::numeric_limits<float>::infinity();
    maxFps_ = 0.0f;
    below10Fps_ = 0;
    below20Fps_ = 0;
    isTrackingFps_ = true;
}

void FrameRateMeter::StopTrackFps() { isTrackingFps_ = false; }

void FrameRateMeter::Sample() {
    // No frames, or a frame of a paused game, give no rate.
    const float rate = frames_ > 0 ? accum_ / static_cast<float>(frames_) : std::numeric_limits<float>::quiet_NaN();
    text_ = std::isnan(rate) ? "NaN" : fmt::format("{:.1f}", rate);
    // Comparisons with NaN are false, so a window without a rate falls through to yellow, as does
    // exactly 10.
    colour_ = rate >= 30.0f ? Colour::White : (rate > 10.0f && rate < 30.0f ? Colour::Red : Colour::Yellow);
    accum_ = 0.0f;
    frames_ = 0;
    if (!isTrackingFps_ || std::isnan(rate)) return;
    if (rate < minFps_) minFps_ = rate;
    if (rate > maxFps_) maxFps_ = rate;
    if (rate < 20.0f) ++below20Fps_;
    if (rate < 10.0f) ++below10Fps_;
}

}  // namespace services
