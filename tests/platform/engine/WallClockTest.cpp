#include "platform/engine/WallClock.h"

#include <gtest/gtest.h>

#include "support/platform/ScopedEnvironment.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

struct OffsetCase {
    const char* zone;
    int64_t at;  // seconds since 1970
    int32_t expected;
};

TEST(SystemWallClock, LocalOffsetFollowsTheZoneAndItsDaylightSaving) {
    // POSIX zone texts, so no zone database is needed; their sign is west of UTC.
    const OffsetCase cases[] = {
        {"UTC0", 1700000000, 0},
        {"ICT-7", 1700000000, 7 * 3600},
        {"EST5", 1700000000, -5 * 3600},
        // Central European time: winter +1, summer +2 (last Sunday of March to last Sunday of October).
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1704067200, 3600},       // 2024-01-01
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1719792000, 2 * 3600},   // 2024-07-01
    };
    test_support::ScopedEnvironment environment;
    SystemWallClock clock;
    for (const OffsetCase& c : cases) {
        environment.Set("TZ", c.zone);
        EXPECT_EQ(clock.LocalOffsetSeconds(c.at), c.expected) << c.zone << " at " << c.at;
    }
}

TEST(WallClock, SecondsAreRoundedDownOnBothSidesOf1970) {
    ManualWallClock clock;
    const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {999, 0}, {1000, 1}, {-1, -1}, {-1000, -1}, {-1001, -2}};
    for (const auto& [ms, seconds] : cases) {
        clock.SetUnixMs(ms);
        EXPECT_EQ(clock.NowUnixSeconds(), seconds) << ms;
    }
}

TEST(SystemWallClock, NowIsAfterThisCodeWasWritten) {
    EXPECT_GT(SystemWallClock().NowUnixSeconds(), 1700000000);
}

}  // namespace
}  // namespace platform::engine
