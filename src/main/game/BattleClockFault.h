#pragma once

namespace platform::engine {
class MonotonicClock;
}

namespace app_main {

// The environment variable of developer builds that has the battle read the
// wall clock on purpose ("1"), so the replay check can show that it catches
// a battle that does.
inline constexpr const char* kBattleClockFaultVariable = "GAME_TEST_CLOCK_IN_BATTLE";

// While it lives, and only when the variable asks for it in a developer
// build, every battle draw takes the clock's time (logged as a warning). The
// clock must outlive it.
class BattleClockFault {
public:
    explicit BattleClockFault(const platform::engine::MonotonicClock& clock);
    ~BattleClockFault();
    BattleClockFault(const BattleClockFault&) = delete;
    BattleClockFault& operator=(const BattleClockFault&) = delete;

    bool IsOn() const { return on_; }

private:
    bool on_ = false;
};

}  // namespace app_main
