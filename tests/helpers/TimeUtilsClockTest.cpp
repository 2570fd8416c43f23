/*
 * Checks the clock side of TimeUtils under manual clocks: current time, day changes, server time
 * and the parsing of dates and day names. Until a positive stamp is set, the time is the wall
 * clock plus its local offset; after that it is the stamp plus what the monotonic clock has run
 * since. Server time is a separate value that changes only when a fetcher reports success or new
 * clocks are set. All of this is static state, so the fixture resets it around each test.
 */
#include "helpers/TimeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/Errors.h"
#include "support/core/LogCapture.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

constexpr int64_t kDay = 86400;
// 2024-03-10 23:30:00 UTC.
constexpr int64_t kUtcSeconds = 1710113400;

// Both clocks move only when a test tells them to, which makes every expected second exact. The
// wall clock plays the device's date, and the monotonic one measures elapsed time.
class TimeUtilsClock : public testing::Test {
protected:
    void SetUp() override {
        wall_.SetUnixMs(kUtcSeconds * 1000);
        TimeUtils::SetClocks(&wall_, &realTime_);
        TimeUtils::SetTimeStamp(0);
    }
    void TearDown() override {
        // The stored server time is reset by letting a fetcher report 0. The update has to run
        // while that fetcher is still installed, so the fetcher is removed only afterwards.
        TimeUtils::SetServerTimeFetcher([](auto reply) { reply(true, 0); });
        TimeUtils::UpdateServerTimeInSecond(nullptr);
        TimeUtils::SetServerTimeFetcher(nullptr);
        TimeUtils::SetOffset(0, 0, 0, 0);
        TimeUtils::SetTimeStamp(0);
        // The clocks are members of the fixture, so TimeUtils must let go of them before they are
        // destroyed.
        TimeUtils::SetClocks(nullptr, nullptr);
    }

    platform::engine::ManualWallClock wall_;
    platform::engine::ManualMonotonicClock realTime_;
};

TEST_F(TimeUtilsClock, BeforeAStampTheClockIsTheDevicesLocalTime) {
    struct Case {
        int32_t offset;
        int64_t expected;
    };
    // The local offset is added to UTC, whether it is positive, negative or not a whole hour:
    // 19800 seconds is five and a half hours.
    for (const Case& c : {Case{0, kUtcSeconds}, Case{3600, kUtcSeconds + 3600}, Case{-5 * 3600, kUtcSeconds - 5 * 3600},
                          Case{19800, kUtcSeconds + 19800}}) {
        wall_.SetLocalOffsetSeconds(c.offset);
        EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), c.expected) << c.offset;
        EXPECT_EQ(TimeUtils::CurrentTime().SecondsSince1970(), c.expected) << c.offset;
    }
}

TEST_F(TimeUtilsClock, DaysEndAtLocalMidnight) {
    // 23:30 UTC is already 00:30 of the next day one hour east of UTC.
    const int64_t lateEveningLocal = kUtcSeconds - 60;  // 23:29 of March 10, read as local time
    wall_.SetLocalOffsetSeconds(0);
    EXPECT_FALSE(TimeUtils::IsThroughNewDay(lateEveningLocal));
    // At 23:30 local time 1800 seconds of the day remain. One hour further east it is 00:30,
    // leaving 86400 - 1800 = 84600.
    EXPECT_EQ(TimeUtils::TimeToNextDayInSecond(), 30 * 60);
    wall_.SetLocalOffsetSeconds(3600);
    EXPECT_TRUE(TimeUtils::IsThroughNewDay(lateEveningLocal));
    EXPECT_EQ(TimeUtils::TimeToNextDayInSecond(), kDay - 30 * 60);
    EXPECT_EQ(TimeUtils::CurrentTime().Day(), 11);
    EXPECT_EQ(TimeUtils::CurrentTime().Hour(), 0);
}

TEST_F(TimeUtilsClock, AStampedClockAdvancesWithRealTimeOnly) {
    // Running the clock before the stamp shows that elapsed time counts from the stamp and not
    // from the clock's own zero.
    realTime_.Advance(12.0);
    TimeUtils::SetTimeStamp(1'800'000'000);
    EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), 1'800'000'000);
    realTime_.Advance(90.75);
    wall_.AdvanceMs(-3'600'000);  // the device clock moved; the stamped clock does not care
    // Of the 90.75 seconds that passed, the whole-second time takes 90, and the remaining 750
    // milliseconds show up in the date form.
    EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), 1'800'000'090);
    EXPECT_EQ(TimeUtils::CurrentTime().Millisecond(), 750);

    TimeUtils::SetTimeStamp(0);  // below 1: not set, the device clock again
    // The result is an hour early because the wall clock was set back above and now counts again.
    EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), kUtcSeconds - 3600);
}

// A second run in one process sets its own clocks: the stamp and the
// server time of the run before would put its clock off by what the first
// clocks had run before the stamp.
TEST_F(TimeUtilsClock, NewClocksDropTheStampAndTheServerTime) {
    realTime_.Advance(1.5);
    TimeUtils::SetTimeStamp(1'800'000'000);
    TimeUtils::SetServerTimeFetcher([](auto reply) { reply(true, 1'800'000'000'000); });
    TimeUtils::UpdateServerTimeInSecond(nullptr);
    // Confirms that a server time is really present; otherwise the later check for 0 would prove
    // nothing.
    ASSERT_EQ(TimeUtils::GetServerTimeInSecond(), 1'800'000'000);

    // The extra 250 milliseconds make a reading from this clock recognisable.
    platform::engine::ManualWallClock nextWall(kUtcSeconds * 1000 + 250);
    platform::engine::ManualMonotonicClock nextRealTime;
    TimeUtils::SetClocks(&nextWall, &nextRealTime);
    EXPECT_EQ(TimeUtils::CurrentTime().MillisecondsSince1970(), kUtcSeconds * 1000 + 250);
    EXPECT_EQ(TimeUtils::GetServerTimeInSecond(), 0);
    // The two new clocks are locals, so the fixture's clocks go back in before they disappear.
    TimeUtils::SetClocks(&wall_, &realTime_);
}

TEST_F(TimeUtilsClock, MillisecondsSaturateAt32Bits) {
    // The date in milliseconds is about 1.7 trillion, far above the 32-bit maximum of 2147483647.
    // The smaller time that follows, one day and 123 milliseconds, fits and is returned exactly.
    EXPECT_EQ(TimeUtils::CurrentTimeInMilisecond(), std::numeric_limits<int32_t>::max());
    wall_.SetUnixMs(86'400'123);
    EXPECT_EQ(TimeUtils::CurrentTimeInMilisecond(), 86'400'123);
}

TEST_F(TimeUtilsClock, SecondsPast2038ClampInsteadOfWrapping) {
    // Starts 10 seconds below the 32-bit limit, so an hour later the int form must stay at the
    // limit while the 64-bit date runs on.
    TimeUtils::SetTimeStamp(int64_t{std::numeric_limits<int32_t>::max()} - 10);
    realTime_.Advance(3600.0);
    EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), std::numeric_limits<int32_t>::max());
    EXPECT_GT(TimeUtils::CurrentTime().SecondsSince1970(), int64_t{std::numeric_limits<int32_t>::max()});
    // Day arithmetic on 64-bit sums: a stamp plus an interval of 2147483647 s.
    const int64_t due = int64_t{TimeUtils::CurrentTimeInSecond()} + std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(TimeUtils::IsThroughNewDay(TimeUtils::CurrentTimeInSecond(), due));
    EXPECT_FALSE(TimeUtils::IsThroughNewDay(due, TimeUtils::CurrentTimeInSecond()));
}

// A stamp past the calendar's end (a time service's answer can say
// anything) holds the clock at that end instead of overflowing it.
TEST_F(TimeUtilsClock, AStampBeyondTheCalendarHoldsTheClockAtItsEnd) {
    const int64_t calendarEnd = DateTime::MaxValue().SecondsSince1970();
    // The stamps are one second past the calendar, the first whose milliseconds no longer fit 64
    // bits, and the largest value, to which not even the elapsed 2.5 seconds can be added.
    for (const int64_t stamp : {calendarEnd + 1, std::numeric_limits<int64_t>::max() / 1000 + 1,
                                std::numeric_limits<int64_t>::max()}) {
        TimeUtils::SetTimeStamp(stamp);
        realTime_.Advance(2.5);
        EXPECT_EQ(TimeUtils::CurrentTime().Year(), 9999) << stamp;
        EXPECT_EQ(TimeUtils::CurrentTime().SecondsSince1970(), calendarEnd) << stamp;
        EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), std::numeric_limits<int32_t>::max()) << stamp;
    }
}

TEST_F(TimeUtilsClock, ATimeOfZeroIsLongAgo) {
    wall_.SetUnixMs(10 * 3600 * 1000);  // 1970-01-01 10:00, still day 0
    // Zero counts as "never" in this form: both 0 and 3600 lie on the current day 0, but only 0
    // reports a new day.
    EXPECT_TRUE(TimeUtils::IsThroughNewDay(0));
    EXPECT_FALSE(TimeUtils::IsThroughNewDay(3600));
}

TEST(TimeUtils, IsThroughNewDayComparesWholeDays) {
    struct Case {
        int64_t from;
        int64_t current;
        bool expected;
    };
    // Days are counted by rounding down, so -1 belongs to the day before 0; plain integer division
    // would put both on day 0. Going backwards never counts as a new day, and with two arguments a
    // start of 0 has no special meaning.
    for (const Case& c : {Case{0, kDay - 1, false}, Case{kDay - 1, kDay, true}, Case{kDay, 2 * kDay - 1, false},
                          Case{-1, 0, true}, Case{100, 50, false}, Case{5 * kDay, 3 * kDay, false},
                          Case{kUtcSeconds, kUtcSeconds + kDay, true}}) {
        EXPECT_EQ(TimeUtils::IsThroughNewDay(c.from, c.current), c.expected) << c.from << " -> " << c.current;
    }
}

TEST(TimeUtils, SecondsToDateAndFractionalDays) {
    const DateTime date = TimeUtils::ParseToDateTime(kUtcSeconds);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 10);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Minute(), 30);
    EXPECT_EQ(date.GetDayOfWeek(), DayOfWeek::Sunday);
    // A default date is the start of 1970, unlike MinValue, which lies in year 1.
    EXPECT_EQ(TimeUtils::ParseToDateTime(0), DateTime());
    EXPECT_DOUBLE_EQ(TimeUtils::GetTotalDay(TimeUtils::ParseToDateTime(kDay + kDay / 2)), 1.5);
    EXPECT_EQ(TimeUtils::ParseToDateTime(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
}

TEST_F(TimeUtilsClock, ServerTimeIsKeptInWholeSecondsAndNeverAdvances) {
    // Being optional, it tells a callback that never ran from one that answered false.
    std::optional<bool> answer;
    // The 999 milliseconds are cut off, not rounded up to another second.
    TimeUtils::SetServerTimeFetcher([](auto reply) { reply(true, 1'700'000'000'999); });
    TimeUtils::UpdateServerTimeInSecond([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(TimeUtils::GetServerTimeInSecond(), 1'700'000'000);
    realTime_.Advance(500.0);
    EXPECT_EQ(TimeUtils::GetServerTimeInSecond(), 1'700'000'000);
    EXPECT_TRUE(TimeUtils::IsServerThroughNewDay(1'700'000'000 - kDay));
    EXPECT_FALSE(TimeUtils::IsServerThroughNewDay(1'700'000'000));

    // A failed reply carries a time as well, and it must not replace the stored one.
    TimeUtils::SetServerTimeFetcher([](auto reply) { reply(false, 5); });
    TimeUtils::UpdateServerTimeInSecond([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(TimeUtils::GetServerTimeInSecond(), 1'700'000'000);

    TimeUtils::SetServerTimeFetcher(nullptr);
    // Cleared because the failure above already left false here, which would hide a callback that
    // isn't called.
    answer.reset();
    test_support::LogCapture capture;
    TimeUtils::UpdateServerTimeInSecond([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_NE(capture.Text().find("No server time source"), std::string::npos);
}

TEST_F(TimeUtilsClock, DeveloperOffsetsAreKeptButNotApplied) {
    TimeUtils::SetOffset(1, 2, 3, 4);
    // The offset adds up to 93784 seconds, none of which appears in the current time.
    EXPECT_EQ(TimeUtils::CurrentTimeInSecond(), kUtcSeconds);
    const TimeUtils::Offset offset = TimeUtils::GetOffset();
    EXPECT_EQ(offset.days, 1);
    EXPECT_EQ(offset.hours, 2);
    EXPECT_EQ(offset.minutes, 3);
    EXPECT_EQ(offset.seconds, 4);
}

struct DateCase {
    const char* text;
    int year;  // 0: does not parse
    int month;
    int day;
};

// Quotes the text so that an empty one or one with a trailing space can be recognised in a
// failure.
void PrintTo(const DateCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ParseDayMonthYear : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDayMonthYear, ReadsTheStartOfTheDayOrTheZeroDate) {
    const DateCase& c = GetParam();
    // Starts from a date other than the expected ones, so a failed parse must be seen to overwrite
    // it with MinValue.
    DateTime date = TimeUtils::ParseToDateTime(12345);
    test_support::LogCapture capture;
    const bool parsed = TimeUtils::ParseFromddMMyyyytoDateTime(c.text, date);
    const std::string log = capture.Text();
    if (c.year == 0) {
        EXPECT_FALSE(parsed);
        EXPECT_EQ(date, DateTime::MinValue());
        EXPECT_EQ(date.Year(), 1);
        EXPECT_NE(log.find("[error]"), std::string::npos);
    } else {
        ASSERT_TRUE(parsed) << log;
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        // Date() drops the time of day, so equality shows that the parsed date is midnight.
        EXPECT_EQ(date, date.Date());
        EXPECT_TRUE(log.empty()) << log;
    }
}

// The day comes first, as 31/12/1999 shows. Day and month take one or two digits and the year
// takes four, so "9/11/0001" is year 1 while "1/2/20" and "123/1/2020" fail. Dates must exist:
// February 29 passes in 2024 but not in 2021. Signs, trailing spaces and extra parts are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDayMonthYear,
    testing::Values(DateCase{"1/2/2020", 2020, 2, 1}, DateCase{"01/02/2020", 2020, 2, 1},
                    DateCase{"31/12/1999", 1999, 12, 31}, DateCase{"29/2/2024", 2024, 2, 29},
                    DateCase{"9/11/0001", 1, 11, 9}, DateCase{"29/02/2021", 0, 0, 0}, DateCase{"32/1/2020", 0, 0, 0},
                    DateCase{"1/13/2020", 0, 0, 0}, DateCase{"0/1/2020", 0, 0, 0}, DateCase{"ab/02/2020", 0, 0, 0},
                    DateCase{"", 0, 0, 0}, DateCase{"1/2", 0, 0, 0}, DateCase{"1/2/20", 0, 0, 0},
                    DateCase{"1/2/2020/5", 0, 0, 0}, DateCase{"-1/2/2020", 0, 0, 0}, DateCase{"1/2/2020 ", 0, 0, 0},
                    DateCase{"123/1/2020", 0, 0, 0}));

TEST(TimeUtils, DayNamesInExactCaseOnly) {
    EXPECT_EQ(TimeUtils::ToDayOfWeek("Saturday"), DayOfWeek::Saturday);
    EXPECT_EQ(TimeUtils::ToDayOfWeek("Sunday"), DayOfWeek::Sunday);
    // Other casing, a short form and a number are all refused with an error instead of falling
    // back to some day.
    for (const char* text : {"saturday", "Sat", "6", ""}) {
        EXPECT_THROW((void)TimeUtils::ToDayOfWeek(text), core::ArgumentError) << text;
    }
}

}  // namespace
}  // namespace helpers
