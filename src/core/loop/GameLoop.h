#pragma once

#include "core/loop/TimeObservers.h"

namespace core {

// The game loop's clocks as the rest of the game sees them.
class GameLoop {
public:
    virtual ~GameLoop() = default;

    // Appends an observer of the 20 ms simulation clock (registering one that
    // is there already does nothing).
    virtual void RegisterSimTimeObserver(SimTimeObserver& observer) = 0;
    virtual void UnregisterSimTimeObserver(SimTimeObserver& observer) = 0;
    // The simulation clock's scale: 0 pauses the simulation, 1 resumes it
    // without catching up the paused time.
    virtual void Scale(float scale) = 0;

    virtual void RegisterViewFrameTimeObserver(ViewFrameTimeObserver& observer) = 0;
    virtual void UnregisterViewFrameTimeObserver(ViewFrameTimeObserver& observer) = 0;
    virtual void RegisterViewPhysicsTimeObserver(ViewPhysicsTimeObserver& observer) = 0;
    virtual void UnregisterViewPhysicsTimeObserver(ViewPhysicsTimeObserver& observer) = 0;
    virtual void RegisterClockTimeObserver(ClockTimeObserver& observer) = 0;
    virtual void UnregisterClockTimeObserver(ClockTimeObserver& observer) = 0;
};

}  // namespace core
