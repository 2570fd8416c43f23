/*
 * Keeps a moment as one count of milliseconds and works out calendar fields from it on request.
 * The count is split into a whole day number, which std::chrono turns into a date or weekday, and
 * a remainder within the day, which gives the time fields. Both halves rest on floor division, so
 * moments before 1970 follow the same path as later ones.
 */
#include "helpers/DateTime.h"

#include <algorithm>
#include <chrono>

#include "helpers/IntMethods.h"

namespace helpers {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int64_t kMillisecondsPerDay = 86'400'000;

constexpr int64_t DaysSince1970(int year, unsigned month, unsigned day) {
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return date.time_since_epoch().count();
}

constexpr int64_t kMinMilliseconds = DaysSince1970(1, 1, 1) * kMillisecondsPerDay;
// The start of the day after the last one, less a millisecond, so that the whole last day is in
// range.
constexpr int64_t kMaxMilliseconds = (DaysSince1970(9999, 12, 31) + 1) * kMillisecondsPerDay - 1;

}  // namespace

DateTime DateTime::FromMilliseconds(int64_t millisecondsSince1970) {
    return DateTime(std::clamp(millisecondsSince1970, kMinMilliseconds, kMaxMilliseconds));
}

bool DateTime::TryFromDate(int year, int month, int day, DateTime& result) {
    // Tested as plain ints first, because the chrono types hold month and day in a narrow range
    // and an oversized value might not survive the conversion.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    const year_month_day date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days that only some months lack, such as 31 April or 29 February 2023.
    if (!date.ok()) return false;
    result = DateTime(sys_days{date}.time_since_epoch().count() * kMillisecondsPerDay);
    return true;
}

DateTime DateTime::MinValue() { return DateTime(kMinMilliseconds); }
DateTime DateTime::MaxValue() { return DateTime(kMaxMilliseconds); }

int64_t DateTime::SecondsSince1970() const { return IntMethods::FloorDiv(milliseconds_, 1000); }

namespace {

// Division that truncates would put the last day of 1969 on day 0: -1 ms must give day -1,
// 1969-12-31.
year_month_day CalendarDate(int64_t milliseconds) {
    return year_month_day{sys_days{days{IntMethods::FloorDiv(milliseconds, kMillisecondsPerDay)}}};
}

// Stays within 0 to 86,399,999 for negative counts too: -1 ms gives 86,399,999, which reads as
// 23:59:59.999.
int64_t MillisecondOfDay(int64_t milliseconds) {
    return milliseconds - IntMethods::FloorDiv(milliseconds, kMillisecondsPerDay) * kMillisecondsPerDay;
}

}  // namespace

int DateTime::Year() const { return static_cast<int>(CalendarDate(milliseconds_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(milliseconds_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(milliseconds_).day())); }
int DateTime::Hour() const { return static_cast<int>(MillisecondOfDay(milliseconds_) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(MillisecondOfDay(milliseconds_) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(MillisecondOfDay(milliseconds_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MillisecondOfDay(milliseconds_) % 1000); }

DayOfWeek DateTime::GetDayOfWeek() const {
    const std::chrono::weekday weekday{sys_days{days{IntMethods::FloorDiv(milliseconds_, kMillisecondsPerDay)}}};
    // The cast relies on c_encoding counting from Sunday as 0 to Saturday as 6, the numbering of
    // DayOfWeek.
    return static_cast<DayOfWeek>(weekday.c_encoding());
}

// Needs no clamping, since the lowest value allowed is itself a midnight.
DateTime DateTime::Date() const { return DateTime(milliseconds_ - MillisecondOfDay(milliseconds_)); }

}  // namespace helpers
