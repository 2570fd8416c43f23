#pragma once

#include <cstdint>

namespace platform::engine {
class MonotonicClock;
}

namespace app_main {

// Times the frames a battle shows against the machine's clock and logs them
// when the battle screen goes (or the session ends with it on screen), so a
// run tells how fast its battle played apart from its start-up: "The battle
// ran 1150 frames (23.0 s of game time) in 0.052 s of real time: 442 game s
// per real s". A frame counts from the end of the one before it.
class BattleStopwatch {
public:
    // The clock outlives the stopwatch.
    explicit BattleStopwatch(const platform::engine::MonotonicClock& clock);

    // Once a frame, after it: whether the battle showed in it.
    void AfterFrame(bool battleShown);
    // Logs the battle still on screen; nothing when none is.
    void Finish();

private:
    const platform::engine::MonotonicClock& clock_;
    bool shown_ = false;
    double lastFrameEnd_ = 0.0;
    int64_t frames_ = 0;
    double realSeconds_ = 0.0;
};

}  // namespace app_main
