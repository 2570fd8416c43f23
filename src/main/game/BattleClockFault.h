#pragma once

#include "platform/engine/MonotonicClock.h"

namespace app_main {

// The environment variable of developer builds that has the battle read the
// wall clock on purpose ("1"), so the replay check can show that it catches
// a battle that does.
inline constexpr const char* kBattleClockFaultVariable = "GAME_TEST_CLOCK_IN_BATTLE";

// While it lives, and only when the variable asks for it in a developer
// build, every battle draw takes the operating system's steady clock (logged
// as a warning); not the game's clock, which `--fast` runs by the ticks.
class BattleClockFault {
public:
    BattleClockFault();
    ~BattleClockFault();
    BattleClockFault(const BattleClockFault&) = delete;
    BattleClockFault& operator=(const BattleClockFault&) = delete;

    bool IsOn() const { return on_; }

private:
    platform::engine::SystemMonotonicClock clock_;
    bool on_ = false;
};

}  // namespace app_main
