/*
 * Adds up the real time between the ends of consecutive frames that both show a battle, and turns
 * the frame count into game time by the fixed tick length once the battle goes.
 */
#include "main/game/BattleStopwatch.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/MainLoop.h"

namespace app_main {

BattleStopwatch::BattleStopwatch(const platform::engine::MonotonicClock& clock) : clock_(clock) {}

void BattleStopwatch::AfterFrame(bool battleShown) {
    const double now = clock_.SecondsSinceStart();
    // The first shown frame only sets the starting time, so three shown frames in a row count as
    // two.
    if (battleShown && shown_) {
        ++frames_;
        realSeconds_ += now - lastFrameEnd_;
    }
    if (!battleShown) Finish();
    shown_ = battleShown;
    lastFrameEnd_ = now;
}

void BattleStopwatch::Finish() {
    if (frames_ == 0) return;
    const double gameSeconds = static_cast<double>(frames_) * platform::engine::MainLoop::kTickSeconds;
    const std::string speed =
        realSeconds_ > 0.0 ? fmt::format("{0:.0f} game s per real s", gameSeconds / realSeconds_) : "too fast to time";
    core::DLog::Log(fmt::format("The battle ran {0} frames ({1:.1f} s of game time) in {2:.3f} s of real time: {3}",
                                frames_, gameSeconds, realSeconds_, speed));
    // Cleared so that a second call logs nothing.
    frames_ = 0;
    realSeconds_ = 0.0;
}

}  // namespace app_main
