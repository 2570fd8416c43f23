#pragma once

#include <vector>

#include "core/routines/Routines.h"

namespace core {
class RoutineRunner;
struct ScaleGameTimeSignal;
}  // namespace core

namespace platform::engine {
class TimeSource;
}

namespace skills {

// The game's time scale while skills' slow motions run. Each slow motion
// lasts its duration in real (unscaled) frame time, so a time scale of 0
// ends too; slow motions that overlap nest, and the last one to end gives
// back the saved time scale.
class SlowMotionTimeScale {
public:
    SlowMotionTimeScale(core::RoutineRunner& routineRunner, core::ScaleGameTimeSignal& scaleGameTime,
                        const platform::engine::TimeSource& time, float savedTimeScale)
        : routineRunner(routineRunner), scaleGameTime(scaleGameTime), time(time), savedTimeScale(savedTimeScale) {}
    ~SlowMotionTimeScale();
    SlowMotionTimeScale(const SlowMotionTimeScale&) = delete;
    SlowMotionTimeScale& operator=(const SlowMotionTimeScale&) = delete;

    // Sets the scale now and holds it for realSeconds.
    void Play(float timeScale, float realSeconds);
    // Ends every running slow motion now, giving back the saved scale.
    void EndAll();
    bool IsActive() const { return active > 0; }

private:
    core::Routine Hold(float realSeconds);
    void StopRoutines();

    core::RoutineRunner& routineRunner;
    core::ScaleGameTimeSignal& scaleGameTime;
    const platform::engine::TimeSource& time;
    float savedTimeScale;
    int active = 0;
    std::vector<core::RoutineHandle> running;
};

}  // namespace skills
