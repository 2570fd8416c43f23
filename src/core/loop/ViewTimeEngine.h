#pragma once

#include <cstdint>
#include <vector>

#include "core/loop/ObserverList.h"
#include "core/loop/TimeObservers.h"

namespace platform::engine {
class TimeSource;
}

namespace core {

// The view clock: at each update, the scaled time since the last one goes
// - whole to the frame observers;
// - to the physics observers in chunks of at most kPhysicsChunk seconds, at
//   most kMaxPhysicsChunks of them (the rest is dropped);
// - to each clock observer as one call per whole tick of its own size, the
//   remainder carried (counted in whole microseconds, so ticks never drift).
// An exception from one observer is logged; the others still run.
class ViewTimeEngine {
public:
    static constexpr float kPhysicsChunk = 0.033f;
    static constexpr int kMaxPhysicsChunks = 5;

    explicit ViewTimeEngine(const platform::engine::TimeSource& time);

    void Start();
    void Update();

    void Register(ViewFrameTimeObserver& observer) { frame_.Add(observer); }
    void Unregister(ViewFrameTimeObserver& observer) { frame_.Remove(observer); }
    void Register(ViewPhysicsTimeObserver& observer) { physics_.Add(observer); }
    void Unregister(ViewPhysicsTimeObserver& observer) { physics_.Remove(observer); }
    void Register(ClockTimeObserver& observer);
    void Unregister(ClockTimeObserver& observer);
    void UnregisterAll();

private:
    struct ClockEntry {
        ClockTimeObserver* observer;
        int64_t carriedMicroseconds;
    };

    const platform::engine::TimeSource& time_;
    double lastSeconds_ = 0.0;
    ObserverList<ViewFrameTimeObserver> frame_;
    ObserverList<ViewPhysicsTimeObserver> physics_;
    ObserverList<ClockTimeObserver> clocks_;
    std::vector<ClockEntry> carried_;  // the remainder of each clock observer
};

}  // namespace core
