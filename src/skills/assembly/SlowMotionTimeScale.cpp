/*
 * Counts overlapping slow motions and dispatches the saved time scale when the count falls back to
 * zero. Play starts one Hold routine per slow motion; EndAll cuts them all short.
 */
#include "skills/assembly/SlowMotionTimeScale.h"

#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/loop/TimeSource.h"

namespace skills {

SlowMotionTimeScale::~SlowMotionTimeScale() { StopRoutines(); }

void SlowMotionTimeScale::Play(float timeScale, float realSeconds) {
    ++active;
    scaleGameTime.Dispatch(timeScale);
    running.push_back(routineRunner.StartRoutine(Hold(realSeconds), true));
}

void SlowMotionTimeScale::EndAll() {
    if (active == 0) return;
    StopRoutines();
    // Stopped holds never reach their own decrement, so the count is reset here.
    active = 0;
    scaleGameTime.Dispatch(savedTimeScale);
}

core::Routine SlowMotionTimeScale::Hold(float realSeconds) {
    // Measured on the tick clock, which counts whole microseconds, so the
    // sum of the frames does not drift.
    const double start = time.UnscaledTime();
    while (static_cast<float>(time.UnscaledTime() - start) < realSeconds) co_await core::WaitEndOfFrame{};
    // With 0.5 for 1 second and then 0.2 for 3 seconds, the first end only lowers the count from 2
    // to 1 and the scale stays 0.2; the second end restores it.
    if (--active == 0) {
        running.clear();
        scaleGameTime.Dispatch(savedTimeScale);
    }
}

void SlowMotionTimeScale::StopRoutines() {
    for (const core::RoutineHandle& handle : running) routineRunner.StopRoutine(handle);
    running.clear();
}

}  // namespace skills
