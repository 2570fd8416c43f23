#pragma once

#include "core/routines/Routines.h"
#include "skills/engine/events/CameraFx.h"

namespace core {
class RoutineRunner;
struct ScaleGameTimeSignal;
}  // namespace core

namespace platform::engine {
class TimeSource;
}

namespace skills {

// A slow motion that eases the game's time scale down to its own over
// easingDuration, holds it for its duration and gives back the scale it
// found. Both times are real (unscaled) frame time, so a scale of 0 ends too.
class SlowmotionCamera {
public:
    static constexpr float easingDuration = 0.1f;

    SlowmotionCamera(core::RoutineRunner& routineRunner, CameraSlowMotion cameraSlowMotion,
                     core::ScaleGameTimeSignal& scaleGameTime, const platform::engine::TimeSource& time)
        : routineRunner(routineRunner),
          cameraSlowMotion(cameraSlowMotion),
          scaleGameTime(scaleGameTime),
          time(time),
          savedTimeScale(0.0f) {}
    ~SlowmotionCamera();
    SlowmotionCamera(const SlowmotionCamera&) = delete;
    SlowmotionCamera& operator=(const SlowmotionCamera&) = delete;

    // Takes the current time scale as the one to give back.
    void Play();

private:
    void Stop();
    core::Routine EaseIn();
    core::Routine RestoreAfterDuration();

    core::RoutineRunner& routineRunner;
    CameraSlowMotion cameraSlowMotion;
    core::ScaleGameTimeSignal& scaleGameTime;
    const platform::engine::TimeSource& time;
    float savedTimeScale;
    float elapsed = 0.0f;
    core::RoutineHandle easing;
    core::RoutineHandle restoring;
};

}  // namespace skills
