/*
 * Checks the five duration formatters of TimeUtils, each with a table of seconds and expected
 * texts. They differ in which units they drop, whether they pad with zeros and when seconds
 * appear, so each has its own parameterized suite over the shared DurationCase. Only TimeToString
 * and TimeToStringHmFormat receive the flag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "helpers/TimeUtils.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

struct DurationCase {
    int64_t seconds;
    bool flag;
    const char* expected;
};

// Names a failing case by its input, mentioning the flag only when it is set.
void PrintTo(const DurationCase& c, std::ostream* out) { *out << c.seconds << (c.flag ? " with flag" : ""); }

class TimeToString : public testing::TestWithParam<DurationCase> {};
TEST_P(TimeToString, WritesEveryFieldWithTwoDigits) {
    EXPECT_EQ(TimeUtils::TimeToString(GetParam().seconds, GetParam().flag), GetParam().expected);
}
// Hours appear from 3600 seconds on, or at any length with the flag, so 59 becomes "00:59" or
// "00:00:59". They are not turned into days: 100 hours and 5 seconds give "100:00:05". A negative
// duration is written as zero.
INSTANTIATE_TEST_SUITE_P(Durations, TimeToString,
                         testing::Values(DurationCase{59, false, "00:59"}, DurationCase{3600, false, "01:00:00"},
                                         DurationCase{59, true, "00:00:59"}, DurationCase{3599, false, "59:59"},
                                         DurationCase{3599, true, "00:59:59"}, DurationCase{3661, true, "01:01:01"},
                                         DurationCase{3661, false, "01:01:01"},
                                         DurationCase{100 * kHour + 5, false, "100:00:05"},
                                         DurationCase{0, false, "00:00"}, DurationCase{-30, true, "00:00:00"}));

class TimeToHoursFormat : public testing::TestWithParam<DurationCase> {};
TEST_P(TimeToHoursFormat, WritesHoursAndMinutes) {
    EXPECT_EQ(TimeUtils::TimeToHoursFormat(GetParam().seconds), GetParam().expected);
}
// Seconds are dropped without rounding, so 59 minutes 59 seconds is "59m". The hour part appears
// only from one hour on and may pass 24, and a negative duration counts as zero.
INSTANTIATE_TEST_SUITE_P(Durations, TimeToHoursFormat,
                         testing::Values(DurationCase{3 * kHour + 25 * kMinute, false, "3h 25m"},
                                         DurationCase{59 * kMinute + 59, false, "59m"}, DurationCase{0, false, "0m"},
                                         DurationCase{kHour, false, "1h 0m"}, DurationCase{25 * kHour, false, "25h 0m"},
                                         DurationCase{-kHour, false, "0m"}));

class TimeToStringHmFormat : public testing::TestWithParam<DurationCase> {};
TEST_P(TimeToStringHmFormat, WritesHoursAndMinutesOrSeconds) {
    EXPECT_EQ(TimeUtils::TimeToStringHmFormat(GetParam().seconds, GetParam().flag), GetParam().expected);
}
// With the flag, anything under a minute is written in seconds; 60 is already "0h1m". Without it,
// 45 seconds become "0h0m". Hours are written even when they are 0, and 30 hours stay "30h0m".
INSTANTIATE_TEST_SUITE_P(Durations, TimeToStringHmFormat,
                         testing::Values(DurationCase{2 * kHour + 5 * kMinute, false, "2h5m"},
                                         DurationCase{300, false, "0h5m"}, DurationCase{3 * kHour + 5 * kMinute, true, "3h5m"},
                                         DurationCase{45, true, "45s"}, DurationCase{59, true, "59s"},
                                         DurationCase{60, true, "0h1m"}, DurationCase{45, false, "0h0m"},
                                         DurationCase{0, true, "0s"}, DurationCase{30 * kHour, false, "30h0m"}));

class TimeToDayFromat : public testing::TestWithParam<DurationCase> {};
TEST_P(TimeToDayFromat, WritesDaysHoursAndMinutesOrSeconds) {
    EXPECT_EQ(TimeUtils::TimeToDayFromat(GetParam().seconds), GetParam().expected);
}
// The last part is the minutes, or the seconds when the minutes are 0: a day and 30 seconds gives
// "1d 0h 30s", but 5 minutes 7 seconds more than a day ends in "5m". Once there are days, the
// hours are written even when 0.
INSTANTIATE_TEST_SUITE_P(Durations, TimeToDayFromat,
                         testing::Values(DurationCase{kDay + 2 * kHour + 5 * kMinute, false, "1d 2h 5m"},
                                         DurationCase{kDay + 30, false, "1d 0h 30s"},
                                         DurationCase{kDay + 5 * kMinute + 7, false, "1d 0h 5m"},
                                         DurationCase{kDay, false, "1d 0h 0s"},
                                         DurationCase{2 * kHour + 5 * kMinute, false, "2h 5m"},
                                         DurationCase{2 * kHour + 9, false, "2h 9s"}, DurationCase{45, false, "45s"},
                                         DurationCase{5 * kMinute + 45, false, "5m"}, DurationCase{0, false, "0s"}));

class TimeToDayFromat2 : public testing::TestWithParam<DurationCase> {};
TEST_P(TimeToDayFromat2, WritesTheShortCountdown) {
    EXPECT_EQ(TimeUtils::TimeToDayFromat2(GetParam().seconds), GetParam().expected);
}
// Minutes 5 are padded to "05m", except that 0 stays "0m" and then follows the hours without a
// space, as in "3h0m". Seconds are written only when there are no hours and the minutes are few:
// 10 minutes 5 seconds gives "10m5s", while 11 minutes 5 seconds gives "11m". With hours or days
// present they are dropped, so 2 hours, 5 minutes and 30 seconds is "2h 05m".
INSTANTIATE_TEST_SUITE_P(Durations, TimeToDayFromat2,
                         testing::Values(DurationCase{kDay + 2 * kHour + 5 * kMinute, false, "1d 2h 05m"},
                                         DurationCase{3 * kHour, false, "3h0m"}, DurationCase{25 * kMinute, false, "25m"},
                                         DurationCase{5 * kMinute + 30, false, "05m30s"},
                                         DurationCase{30, false, "0m30s"}, DurationCase{10 * kMinute + 5, false, "10m5s"},
                                         DurationCase{11 * kMinute + 5, false, "11m"},
                                         DurationCase{kDay, false, "1d 0h0m"},
                                         DurationCase{kDay + 5 * kMinute + 30, false, "1d 0h 05m"},
                                         DurationCase{2 * kHour + 5 * kMinute + 30, false, "2h 05m"},
                                         DurationCase{0, false, "0m0s"}));

}  // namespace
}  // namespace helpers
