#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/game/BattleStopwatch.h"
#include "platform/engine/MonotonicClock.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using app_main::BattleStopwatch;

// The stopwatch's lines among what was logged.
std::vector<std::string> BattleLines(const test_support::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& [level, line] : log.Lines())
        if (line.rfind("The battle ran", 0) == 0) lines.push_back(line);
    return lines;
}

// Frames of the given real length each, with the battle on screen or not.
void Frames(BattleStopwatch& watch, platform::engine::ManualMonotonicClock& clock, int count, double seconds,
            bool battle) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(seconds);
        watch.AfterFrame(battle);
    }
}

TEST(BattleStopwatch, TimesEachBattleFromItsFirstFrameUntilItsScreenGoes) {
    test_support::LogCapture log;
    platform::engine::ManualMonotonicClock clock;
    BattleStopwatch watch(clock);
    Frames(watch, clock, 10, 0.5, false);  // the start-up, slow, not counted
    // The frame the battle first shows ends its first frame; 100 more of 1 ms.
    Frames(watch, clock, 101, 0.001, true);
    EXPECT_TRUE(BattleLines(log).empty()) << "logged while the battle still shows";
    Frames(watch, clock, 3, 0.5, false);
    // A second battle, still on screen when the session ends.
    Frames(watch, clock, 51, 0.004, true);
    watch.Finish();
    watch.Finish();
    EXPECT_EQ(BattleLines(log),
              (std::vector<std::string>{
                  "The battle ran 100 frames (2.0 s of game time) in 0.100 s of real time: 20 game s per real s",
                  "The battle ran 50 frames (1.0 s of game time) in 0.200 s of real time: 5 game s per real s",
              }));
}

TEST(BattleStopwatch, LogsNothingWithoutABattleAndTellsAnUntimedOne) {
    test_support::LogCapture log;
    platform::engine::ManualMonotonicClock clock;
    BattleStopwatch watch(clock);
    Frames(watch, clock, 5, 0.02, false);
    watch.Finish();
    EXPECT_TRUE(BattleLines(log).empty());
    // A clock too coarse to see the frames.
    Frames(watch, clock, 4, 0.0, true);
    Frames(watch, clock, 1, 0.0, false);
    EXPECT_EQ(BattleLines(log), (std::vector<std::string>{"The battle ran 3 frames (0.1 s of game time) in 0.000 s "
                                                         "of real time: too fast to time"}));
}

}  // namespace GAME_FILE_LOCAL
