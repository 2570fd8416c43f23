#pragma once

#include <compare>
#include <cstdint>

#include "helpers/EnumNames.h"

namespace helpers {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

constexpr auto EnumNames(DayOfWeek) {
    return MakeEnumNames<DayOfWeek>("DayOfWeek", {
        {DayOfWeek::Sunday, "Sunday"},
        {DayOfWeek::Monday, "Monday"},
        {DayOfWeek::Tuesday, "Tuesday"},
        {DayOfWeek::Wednesday, "Wednesday"},
        {DayOfWeek::Thursday, "Thursday"},
        {DayOfWeek::Friday, "Friday"},
        {DayOfWeek::Saturday, "Saturday"},
    });
}

// A calendar date and time of day to the millisecond, with no time zone: the
// game's clock reads the player's local wall time as if it were UTC, so its
// days end at local midnight. Counted from 1970-01-01 00:00; the range is
// the years 1 to 9999, and values beyond it are clamped to its ends.
class DateTime {
public:
    // 1970-01-01 00:00.
    constexpr DateTime() = default;

    static DateTime FromMilliseconds(int64_t millisecondsSince1970);
    // The start of that day; false, leaving `result` alone, for a date that
    // is not in the calendar or outside the years 1 to 9999.
    static bool TryFromDate(int year, int month, int day, DateTime& result);
    // 0001-01-01 00:00, the value of "no date".
    static DateTime MinValue();
    // 9999-12-31 23:59:59.999.
    static DateTime MaxValue();

    int64_t MillisecondsSince1970() const { return milliseconds_; }
    // Rounded down, also before 1970.
    int64_t SecondsSince1970() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    // The start of this date's day.
    DateTime Date() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    constexpr explicit DateTime(int64_t milliseconds) : milliseconds_(milliseconds) {}

    int64_t milliseconds_ = 0;
};

}  // namespace helpers
