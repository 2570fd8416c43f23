/*
 * Turns the engine's scaled milliseconds into fixed steps. lastMs_ marks the time already emitted:
 * Update moves it one step forward before calling the observers, and what is left under a step
 * waits for the next update.
 */
#include "core/loop/SimTimeEngine.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/engine/loop/TimeSource.h"

namespace core {

SimTimeEngine::SimTimeEngine(const platform::engine::TimeSource& time) : time_(time), lastMs_(time.ScaledMs()) {}

void SimTimeEngine::Start() { lastMs_ = time_.ScaledMs(); }

void SimTimeEngine::ScaleTime(float scale) {
    if (scale > 0.0f && static_cast<int>(scale_) == 0) lastMs_ = time_.ScaledMs();
    scale_ = scale;
}

void SimTimeEngine::Update() {
    if (!(scale_ > 0.0f)) return;
    const int64_t now = time_.ScaledMs();
    int steps = 0;
    while (now - lastMs_ >= static_cast<int64_t>(kStepMs)) {
        if (steps == kMaxStepsPerUpdate) {
            const int64_t dropped = now - lastMs_;
            // Only the part below one step is kept: 250 ms behind, five steps leave dropped at
            // 150, so lastMs_ becomes now - 10.
            lastMs_ = now - dropped % kStepMs;
            DLog::LogWarning(fmt::format("The simulation clock fell {0} ms behind: that time is skipped", dropped));
            break;
        }
        lastMs_ += kStepMs;
        ++steps;
        ++steps_;
        observers_.ForEach([](SimTimeObserver& observer) {
            try {
                observer.OnSimTime(kStepMs);
            } catch (const std::exception& error) {
                DLog::LogException(error);
            }
        });
    }
}

}  // namespace core
