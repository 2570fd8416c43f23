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
    active = 0;
    scaleGameTime.Dispatch(savedTimeScale);
}

core::Routine SlowMotionTimeScale::Hold(float realSeconds) {
    float elapsed = 0.0f;
    while (elapsed < realSeconds) {
        co_await core::WaitEndOfFrame{};
        elapsed += time.UnscaledDeltaTime();
    }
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
