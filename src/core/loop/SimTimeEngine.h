#pragma once

#include <cstdint>

#include "core/loop/ObserverList.h"
#include "core/loop/TimeObservers.h"

namespace platform::engine {
class TimeSource;
}

namespace core {

// The simulation clock: reads the engine's scaled time in whole milliseconds
// and, at each update, emits as many 20 ms steps as have passed since the
// last one, carrying the remainder. Its own scale is a gate: at 0 no steps
// are emitted, above 0 the clock follows the engine's scaled time (slow
// motion is the engine time scale's business).
//
// A catch-up is bounded: at most kMaxStepsPerUpdate steps per update, and
// time beyond that is dropped (and logged). The engine's ticks bring 20 ms of
// scaled time each, so the bound is reached only when the engine time scale
// is above 5 or the time source jumps; a stall of the machine never turns
// into a burst of battle steps.
class SimTimeEngine {
public:
    static constexpr uint32_t kStepMs = 20;
    static constexpr int kMaxStepsPerUpdate = 5;

    explicit SimTimeEngine(const platform::engine::TimeSource& time);

    // Counts from now.
    void Start();
    // Emits the steps due. An exception from one observer is logged with
    // DLog::LogException; the other observers of that step still run.
    void Update();

    // Sets the clock's own scale. When the new scale is above 0 and the old
    // one truncates to 0, the clock restarts counting from now, so the time
    // spent stopped is not caught up. At scale 0 no steps are emitted.
    void ScaleTime(float scale);
    float Scale() const { return scale_; }

    void Register(SimTimeObserver& observer) { observers_.Add(observer); }
    void Unregister(SimTimeObserver& observer) { observers_.Remove(observer); }
    void UnregisterAll() { observers_.Clear(); }
    std::size_t ObserverCount() const { return observers_.Count(); }

    // Steps emitted since construction.
    uint64_t StepCount() const { return steps_; }

private:
    const platform::engine::TimeSource& time_;
    ObserverList<SimTimeObserver> observers_;
    int64_t lastMs_ = 0;
    float scale_ = 1.0f;
    uint64_t steps_ = 0;
};

}  // namespace core
