#pragma once

#include "core/loop/GameLoop.h"
#include "core/loop/SimTimeEngine.h"
#include "core/loop/ViewTimeEngine.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/SubSystem.h"

namespace platform::engine {
class TimeSource;
}

namespace core {

// The sub-system that drives the simulation clock and the view clock. Its
// StartUp starts one routine on the routine runner that wakes at every fixed
// update of the engine and updates the simulation clock, then the view clock;
// an exception from either is logged and the loop goes on. ShutDown
// unregisters every observer (the routine ends with the routine runner).
class GameLoopSubSytem final : public SubSystem, public GameLoop {
public:
    // Both must outlive the sub-system; the time is the engine's.
    GameLoopSubSytem(RoutineRunner& routineRunner, const platform::engine::TimeSource& time);
    ~GameLoopSubSytem() override;

    void StartUp() override;
    void ShutDown() override;

    void RegisterSimTimeObserver(SimTimeObserver& observer) override { simulation_.Register(observer); }
    void UnregisterSimTimeObserver(SimTimeObserver& observer) override { simulation_.Unregister(observer); }
    void Scale(float scale) override { simulation_.ScaleTime(scale); }

    void RegisterViewFrameTimeObserver(ViewFrameTimeObserver& observer) override { view_.Register(observer); }
    void UnregisterViewFrameTimeObserver(ViewFrameTimeObserver& observer) override { view_.Unregister(observer); }
    void RegisterViewPhysicsTimeObserver(ViewPhysicsTimeObserver& observer) override { view_.Register(observer); }
    void UnregisterViewPhysicsTimeObserver(ViewPhysicsTimeObserver& observer) override { view_.Unregister(observer); }
    void RegisterClockTimeObserver(ClockTimeObserver& observer) override { view_.Register(observer); }
    void UnregisterClockTimeObserver(ClockTimeObserver& observer) override { view_.Unregister(observer); }

    // Simulation steps emitted so far.
    uint64_t StepCount() const { return simulation_.StepCount(); }

private:
    Routine Run();
    void Tick();

    RoutineRunner& routineRunner_;
    SimTimeEngine simulation_;
    ViewTimeEngine view_;
    RoutineHandle routine_;
};

}  // namespace core
