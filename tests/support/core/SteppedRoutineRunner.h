#pragma once

#include <utility>

#include "core/routines/RoutineRunner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"

namespace test_support {

// Routines on a hand-driven clock: each Tick is one 20 ms frame of the main
// loop (the clock advances, then fixed-update, frame and end-of-frame waits
// resume).
class SteppedRoutineRunner final : public core::RoutineRunner {
public:
    static constexpr float kStep = 0.02f;

    core::RoutineHandle StartRoutine(core::Routine routine, bool canStop) override {
        return scheduler.Start(std::move(routine), canStop);
    }
    void StopRoutine(core::RoutineHandle handle) override { scheduler.Stop(handle); }
    void PauseAll() override { scheduler.PauseAll(); }
    void ResumeAll() override { scheduler.ResumeAll(); }
    void Tick() {
        time.Advance(kStep);
        scheduler.ResumeFixedUpdate();
        scheduler.ResumeFrame();
        scheduler.ResumeEndOfFrame();
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::RoutineScheduler scheduler{time};
};

}  // namespace test_support
