#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "helpers/DateTime.h"

namespace platform::engine {
class MonotonicClock;
class WallClock;
}  // namespace platform::engine

namespace helpers {

// The game clock and the texts of durations.
//
// The clock counts the player's local wall time in seconds from 1970-01-01,
// read as if it were UTC, so a day (seconds / 86400, rounded down) ends at
// local midnight. Until a time stamp is set it is the device's clock moved
// by the device's time-zone offset; after SetTimeStamp it is the stamp plus
// the real time elapsed since.
//
// Sums are taken in 64 bits: the operations that answer 32-bit seconds
// clamp to the 32-bit range rather than wrap.
// Main thread only.
class TimeUtils {
public:
    struct Offset {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };

    // Answers the server time in milliseconds through `reply`, at once or
    // later on the main thread, with success false when it could not.
    using ServerTimeFetcher = std::function<void(std::function<void(bool success, int64_t milliseconds)> reply)>;

    // The clocks the game clock reads; both must outlive their use. Null
    // puts the operating system's clocks back. The time stamp and the
    // server time last received are dropped: they belonged to the clocks
    // before.
    static void SetClocks(const platform::engine::WallClock* wallClock,
                          const platform::engine::MonotonicClock* realTime);

    // From now on the clock is `timeStamp` seconds plus the real time elapsed
    // from this call. A stamp below 1 goes back to the device clock; one past
    // the calendar's end (DateTime::MaxValue) holds the clock at that end.
    static void SetTimeStamp(int64_t timeStamp);

    static DateTime CurrentTime();
    // The wall clock's UTC time, whatever time stamp is set: the time that
    // sale and event windows, written in UTC, are compared with.
    static DateTime CurrentUtcTime();
    // Whole seconds from 1970-01-01 to CurrentTime().
    static int32_t CurrentTimeInSecond();
    // The same span in milliseconds, clamped to 32 bits: for present dates
    // that is 2147483647.
    static int32_t CurrentTimeInMilisecond();
    // 1970-01-01 00:00 plus the seconds.
    static DateTime ParseToDateTime(int64_t seconds);
    // Days since 1970-01-01, with the fraction of the day.
    static double GetTotalDay(const DateTime& dateTime);
    // Whether `currentTime` lies on a later day than `fromTimeInSecond`.
    static bool IsThroughNewDay(int64_t fromTimeInSecond, int64_t currentTime);
    // The same against the current time; a time of 0 is long ago.
    static bool IsThroughNewDay(int64_t fromTimeInSecond);
    // Whole seconds from now to the next day boundary.
    static int32_t TimeToNextDayInSecond();

    // Where UpdateServerTimeInSecond asks; none until set.
    static void SetServerTimeFetcher(ServerTimeFetcher fetcher);
    // Asks for the server time; on success keeps it in whole seconds. Calls
    // `callback` with the success either way.
    static void UpdateServerTimeInSecond(std::function<void(bool success)> callback);
    // The server time last received, in seconds (0 before any); it does not
    // advance by itself.
    static int32_t GetServerTimeInSecond();
    // Whether the server time last received lies on a later day than
    // `timeInSecond`.
    static bool IsServerThroughNewDay(int64_t timeInSecond);

    // Developer clock offsets: kept for the developer tools, never applied
    // to the clock.
    static void SetOffset(int days, int hours, int minutes, int seconds);
    static Offset GetOffset();

    // Reads "d/M/yyyy" with one- or two-digit day and month as that day at
    // 00:00. On failure logs why, sets `dateTime` to DateTime::MinValue() and
    // returns false.
    static bool ParseFromddMMyyyytoDateTime(std::string_view text, DateTime& dateTime);
    // The weekday of an English day name in exact case ("Saturday"). Throws
    // core::ArgumentError for any other text.
    static DayOfWeek ToDayOfWeek(std::string_view source);

    // Durations; a negative duration reads as 0.
    // "hh:mm:ss" from an hour up, else "mm:ss", or "00:mm:ss" with keepHour.
    static std::string TimeToString(int64_t second, bool keepHour);
    // "3h 25m"; below an hour "25m".
    static std::string TimeToHoursFormat(int64_t seconds);
    // "2h5m"; with changeToSecondFormat and at most 59 s, "45s".
    static std::string TimeToStringHmFormat(int64_t second, bool changeToSecondFormat);
    // "1d 2h 5m", "1d 0h 30s", "2h 5m", "45s".
    static std::string TimeToDayFromat(int64_t seconds);
    // "1d 2h 05m", "3h0m", "25m", "05m30s", "0m30s".
    static std::string TimeToDayFromat2(int64_t seconds);
};

}  // namespace helpers
