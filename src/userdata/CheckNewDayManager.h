#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/TimeObservers.h"
#include "core/signals/Signal.h"
#include "userdata/UserData.h"

namespace userdata {

// Raised once when the calendar day of the game clock has changed since the
// last check; carries the account. The daily resets are bound to it.
struct OnThroughNewDaySignal : core::Signal<std::shared_ptr<UserData>> {};

// Checks once a second of simulation time whether a new day has begun for
// the watched account. Days change at 00:00 of the game clock (local time
// until the time service has stamped it).
class CheckNewDayManager : public core::SimTimeObserver {
public:
    static constexpr float kCheckIntervalSeconds = 1.0f;

    explicit CheckNewDayManager(OnThroughNewDaySignal& onThroughNewDay) : onThroughNewDay_(onThroughNewDay) {}

    // Watches this account from now on; the next simulation step checks.
    void UpdateUserData(std::shared_ptr<UserData> userData);

    void OnSimTime(uint32_t dt) override;

private:
    void Check();

    OnThroughNewDaySignal& onThroughNewDay_;
    std::shared_ptr<UserData> userData_;
    float t_ = 0;
};

}  // namespace userdata
