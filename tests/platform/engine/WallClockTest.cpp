#include "platform/engine/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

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

// The zone is read again only when it may have changed, so going from a
// zone to none (the system's own) and back must each be followed.
TEST(SystemWallClock, LocalOffsetFollowsTheZoneWhenTzIsClearedAndSetAgain) {
    constexpr int64_t kAt = 1700000000;
    test_support::ScopedEnvironment environment;
    environment.Unset("TZ");
    tzset();
    const auto moment = static_cast<std::time_t>(kAt);
    std::tm local{};
    ASSERT_NE(localtime_r(&moment, &local), nullptr);
    const auto system = static_cast<int32_t>(local.tm_gmtoff);

    SystemWallClock clock;
    const std::optional<const char*> zones[] = {"ICT-7", std::nullopt, "ICT-7", "EST5", std::nullopt, std::nullopt, "EST5"};
    for (const auto& zone : zones) {
        if (zone) {
            environment.Set("TZ", *zone);
        } else {
            environment.Unset("TZ");
        }
        const int32_t expected = !zone ? system : std::string(*zone) == "ICT-7" ? 7 * 3600 : -5 * 3600;
        EXPECT_EQ(clock.LocalOffsetSeconds(kAt), expected) << zone.value_or("(unset)");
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
