#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/TimeObservers.h"

namespace platform::engine {
class TimeSource;
}
namespace userdata {
class UserData;
}

namespace app {

// Adds the real time the player spends in the game to the current hero's
// play time: every 30 s of simulated time, the whole seconds of real time
// since the last addition (time in the background included), once more
// than one second has passed. The first addition marks its start only.
class PlayTimeManager final : public core::SimTimeObserver {
public:
    static constexpr float delay = 30.0f;

    // The clock must outlive the manager.
    explicit PlayTimeManager(const platform::engine::TimeSource& clock) : clock(clock) {}

    // The account validated at login.
    void UpdateUserdata(std::shared_ptr<userdata::UserData> userData) { this->userData = std::move(userData); }
    void OnSimTime(uint32_t dt) override;

private:
    const platform::engine::TimeSource& clock;
    std::shared_ptr<userdata::UserData> userData;
    float t = 0.0f;
    double lastRealTime = 0.0;
};

}  // namespace app
