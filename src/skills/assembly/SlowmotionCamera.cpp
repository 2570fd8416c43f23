/*
 * Runs two routines side by side on unscaled time: one lowers the time scale frame by frame, the
 * other waits out the duration and dispatches the saved scale. Play starts both, and Stop ends
 * both on a replay or on destruction, since they use this object's members.
 */
#include "skills/assembly/SlowmotionCamera.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/DLog.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/loop/TimeSource.h"

namespace skills {

SlowmotionCamera::~SlowmotionCamera() { Stop(); }

void SlowmotionCamera::Stop() {
    if (easing) routineRunner.StopRoutine(easing);
    if (restoring) routineRunner.StopRoutine(restoring);
}

void SlowmotionCamera::Play() {
    Stop();
    savedTimeScale = time.TimeScale();
    // EaseIn loops on this member, so a value left from an earlier play would end the new easing
    // at once.
    elapsed = 0.0f;
    easing = routineRunner.StartRoutine(EaseIn(), true);
    restoring = routineRunner.StartRoutine(RestoreAfterDuration(), true);
}

core::Routine SlowmotionCamera::EaseIn() {
    const double start = time.UnscaledTime();
    while (elapsed < easingDuration) {
        co_await core::WaitEndOfFrame{};
        elapsed = static_cast<float>(time.UnscaledTime() - start);
        // The last frame usually overshoots the easing time; the clamp makes it land exactly on
        // the target.
        const float progress = std::clamp(elapsed / easingDuration, 0.0f, 1.0f);
        // From 1 towards 0.2, 0.05 seconds in, progress is 0.5 and the scale 0.6. The upper bound
        // means a target above the saved scale never speeds the game up.
        const float eased = std::clamp(savedTimeScale + progress * (cameraSlowMotion.TimeScale() - savedTimeScale),
                                       0.0f, savedTimeScale);
        core::DLog::Log(fmt::format("eased time scale {0}", eased));
        scaleGameTime.Dispatch(eased);
    }
}

core::Routine SlowmotionCamera::RestoreAfterDuration() {
    // Counted from the start of the easing, not its end: a duration of 0.5 leaves about 0.4
    // seconds at the full slow motion.
    const double start = time.UnscaledTime();
    while (static_cast<float>(time.UnscaledTime() - start) < cameraSlowMotion.Duration()) co_await core::WaitEndOfFrame{};
    scaleGameTime.Dispatch(savedTimeScale);
}

}  // namespace skills
