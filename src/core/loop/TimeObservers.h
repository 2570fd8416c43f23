#pragma once

#include <cstdint>

namespace core {

// Hears every fixed simulation step of the game loop, on the main thread,
// with the step in whole milliseconds (20). Not called while the game is
// paused.
class SimTimeObserver {
public:
    virtual ~SimTimeObserver() = default;
    virtual void OnSimTime(uint32_t dt) = 0;
};

// Hears the view clock once per update with the whole scaled time since the
// last one, in seconds.
class ViewFrameTimeObserver {
public:
    virtual ~ViewFrameTimeObserver() = default;
    virtual void OnViewFrameTime(float seconds) = 0;
};

// Hears the view clock's time in chunks of at most ViewTimeEngine's physics
// chunk, in seconds.
class ViewPhysicsTimeObserver {
public:
    virtual ~ViewPhysicsTimeObserver() = default;
    virtual void OnViewPhysicsTime(float seconds) = 0;
};

// Hears one call per whole tick of its own size of view time; the rest is
// carried to the next update.
class ClockTimeObserver {
public:
    virtual ~ClockTimeObserver() = default;
    // Seconds; a size at or below 0 is never called.
    virtual float TickSize() const = 0;
    virtual void OnClockTime() = 0;
};

}  // namespace core
