#pragma once

#include <cstdint>

#include "core/loop/TimeObservers.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// The Christmas online gifts' countdown: once login validation activates it
// for the hero, every simulation step lowers the current hero's saved
// time-to-claim by the step's length while it is above 0 (paused time does
// not count, and the wait left carries over to the next start). Created at
// start-up, registered in core::Service and as a clock observer.
class XmasOnlineTimer final : public core::SimTimeObserver {
public:
    // From now on the countdown runs; it is the current hero's that runs,
    // whichever hero the login validated.
    void Activate(const userdata::MainCharacterData& /*hero*/) { activated = true; }
    bool IsActivated() const { return activated; }
    // dt in milliseconds.
    void OnSimTime(uint32_t dt) override;

private:
    bool activated = false;
};

}  // namespace features
