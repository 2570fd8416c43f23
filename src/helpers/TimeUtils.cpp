/*
 * Keeps one process-wide clock state and derives the current time, day boundaries and server time
 * from it. Readings of the game clock go through NowMilliseconds, which picks either the stamp
 * plus elapsed monotonic time or the wall clock plus its zone offset; callers then floor to
 * seconds or days and clamp where the answer is 32-bit. The server time is a separate value,
 * written when a fetch succeeds and cleared when the clocks are replaced. Date texts take another
 * path: padded first, then checked strictly.
 */
#include "helpers/TimeUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/IntMethods.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"

namespace helpers {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

// The two clock pointers are borrowed, and null selects the system clock. A timeStamp of 0 means
// that none is set, and realTimeAtStamp has meaning only together with a stamp of 1 or more.
struct ClockState {
    const platform::engine::WallClock* wallClock = nullptr;
    const platform::engine::MonotonicClock* realTime = nullptr;
    int64_t timeStamp = 0;
    double realTimeAtStamp = 0.0;
    int64_t serverTimeInSecond = 0;
    TimeUtils::ServerTimeFetcher serverTimeFetcher;
    TimeUtils::Offset offset;
};

// A function-local static is built on first use, so code that runs during static initialisation in
// another source file still finds it constructed.
ClockState& State() {
    static ClockState state;
    return state;
}

// The pointer is looked up on each call, so a clock set later takes effect at once, while the
// system clock is built only once.
const platform::engine::WallClock& Wall() {
    static const platform::engine::SystemWallClock system;
    const auto* clock = State().wallClock;
    return clock ? *clock : system;
}

const platform::engine::MonotonicClock& RealTime() {
    static const platform::engine::SystemMonotonicClock system;
    const auto* clock = State().realTime;
    return clock ? *clock : system;
}

int32_t ClampTo32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Rounding down matters before 1970: second -1 belongs to day -1, whereas plain division would put
// it on day 0 with the seconds after it.
int64_t DayOf(int64_t seconds) { return IntMethods::FloorDiv(seconds, kSecondsPerDay); }

// Milliseconds of the game clock since 1970-01-01.
int64_t NowMilliseconds() {
    const ClockState& state = State();
    if (state.timeStamp >= 1) {
        const double elapsed = RealTime().SecondsSinceStart() - state.realTimeAtStamp;
        // Stamp 1000 taken at real time 50.0 and read at 52.5 gives 1,002,500 ms. As the elapsed
        // part is monotonic, changing the device's clock doesn't move a stamped time.
        return state.timeStamp * 1000 + static_cast<int64_t>(std::floor(elapsed * 1000.0));
    }
    const platform::engine::WallClock& wall = Wall();
    const int64_t utcMilliseconds = wall.NowUnixMs();
    // The offset is asked for the instant being read, so a daylight-saving change is followed. At
    // an offset of 3600, UTC 1,000 ms reads as 3,601,000 ms.
    return utcMilliseconds + int64_t{wall.LocalOffsetSeconds(IntMethods::FloorDiv(utcMilliseconds, 1000))} * 1000;
}

// The parts are views into the text and must not outlive it. Empty parts are kept, so "1//2024"
// has three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ParseWhole(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12a"; the error check rejects numbers too large for an int.
    return error == std::errc() && end == text.data() + text.size();
}

// Stricter than ParseWhole, which would accept a minus sign: "-5" has two characters but is
// refused here.
bool AllDigits(std::string_view text, size_t count) {
    if (text.size() != count) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Gives the day and month two digits each; false when they are not numbers.
bool PadDayAndMonth(std::string_view text, std::string& padded) {
    const auto parts = Split(text, '/');
    if (parts.size() < 2) return false;
    padded.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) padded += '/';
        if (i < 2) {
            int value = 0;
            if (!ParseWhole(parts[i], value)) return false;
            // Rebuilding from the number turns both "5" and "05" into "05"; putting a zero before
            // the original text would give "005".
            padded += value < 10 ? "0" + std::to_string(value) : std::string(parts[i]);
        } else {
            padded += parts[i];
        }
    }
    return true;
}

bool ParseExactDayMonthYear(std::string_view text, DateTime& dateTime) {
    const auto parts = Split(text, '/');
    if (parts.size() != 3 || !AllDigits(parts[0], 2) || !AllDigits(parts[1], 2) || !AllDigits(parts[2], 4)) {
        return false;
    }
    int day = 0, month = 0, year = 0;
    // The results can be ignored: AllDigits has already limited the texts to two or four digits,
    // which fit an int.
    ParseWhole(parts[0], day);
    ParseWhole(parts[1], month);
    ParseWhole(parts[2], year);
    return DateTime::TryFromDate(year, month, day, dateTime);
}

}  // namespace

// The fetcher and the developer offset are left as they were.
void TimeUtils::SetClocks(const platform::engine::WallClock* wallClock,
                          const platform::engine::MonotonicClock* realTime) {
    ClockState& state = State();
    state.wallClock = wallClock;
    state.realTime = realTime;
    // A stamp is measured on the clocks it was set with, and the server time
    // was heard through them: new clocks start without either.
    state.timeStamp = 0;
    state.realTimeAtStamp = 0.0;
    state.serverTimeInSecond = 0;
}

void TimeUtils::SetTimeStamp(int64_t timeStamp) {
    ClockState& state = State();
    // Past the calendar's end the clock stays at its end; the milliseconds
    // of a larger stamp would not fit in 64 bits.
    state.timeStamp = timeStamp >= 1 ? std::min(timeStamp, DateTime::MaxValue().SecondsSince1970()) : 0;
    // Stamp and reading must be taken together, as NowMilliseconds measures the elapsed time from
    // this reading.
    state.realTimeAtStamp = RealTime().SecondsSinceStart();
}

DateTime TimeUtils::CurrentTime() { return DateTime::FromMilliseconds(NowMilliseconds()); }

DateTime TimeUtils::CurrentUtcTime() { return DateTime::FromMilliseconds(Wall().NowUnixMs()); }

int32_t TimeUtils::CurrentTimeInSecond() { return ClampTo32(IntMethods::FloorDiv(NowMilliseconds(), 1000)); }

int32_t TimeUtils::CurrentTimeInMilisecond() { return ClampTo32(NowMilliseconds()); }

DateTime TimeUtils::ParseToDateTime(int64_t seconds) {
    // Bounding the seconds first keeps the multiplication by 1000 within 64 bits, in both
    // directions.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000;
    const int64_t bounded = seconds > kLimit ? kLimit : seconds < -kLimit ? -kLimit : seconds;
    return DateTime::FromMilliseconds(bounded * 1000);
}

double TimeUtils::GetTotalDay(const DateTime& dateTime) {
    return static_cast<double>(dateTime.MillisecondsSince1970()) / (kSecondsPerDay * 1000.0);
}

bool TimeUtils::IsThroughNewDay(int64_t fromTimeInSecond, int64_t currentTime) {
    // Compares day numbers, not spans: 86399 and 86400 are one second apart but lie on days 0 and
    // 1. An earlier or equal day gives false.
    return DayOf(currentTime) > DayOf(fromTimeInSecond);
}

bool TimeUtils::IsThroughNewDay(int64_t fromTimeInSecond) {
    if (fromTimeInSecond == 0) return true;
    return IsThroughNewDay(fromTimeInSecond, IntMethods::FloorDiv(NowMilliseconds(), 1000));
}

int32_t TimeUtils::TimeToNextDayInSecond() {
    const int64_t now = NowMilliseconds();
    // At exactly midnight the next boundary is a full day off, so the answer is 86400; in the last
    // second before midnight the division cuts the rest to 0.
    const int64_t nextDay = (IntMethods::FloorDiv(now, kSecondsPerDay * 1000) + 1) * kSecondsPerDay * 1000;
    return ClampTo32((nextDay - now) / 1000);
}

void TimeUtils::SetServerTimeFetcher(ServerTimeFetcher fetcher) { State().serverTimeFetcher = std::move(fetcher); }

void TimeUtils::UpdateServerTimeInSecond(std::function<void(bool success)> callback) {
    // Works on a copy, so a fetcher that replaces itself through SetServerTimeFetcher while
    // running doesn't destroy the function being executed.
    const ServerTimeFetcher fetcher = State().serverTimeFetcher;
    if (!fetcher) {
        core::DLog::LogWarning("No server time source is set");
        if (callback) callback(false);
        return;
    }
    fetcher([callback = std::move(callback)](bool success, int64_t milliseconds) {
        // Stored before the callback runs, so the callback can already read the new time. A
        // failure leaves the previous value in place.
        if (success) State().serverTimeInSecond = IntMethods::FloorDiv(milliseconds, 1000);
        if (callback) callback(success);
    });
}

int32_t TimeUtils::GetServerTimeInSecond() { return ClampTo32(State().serverTimeInSecond); }

bool TimeUtils::IsServerThroughNewDay(int64_t timeInSecond) {
    return IsThroughNewDay(timeInSecond, State().serverTimeInSecond);
}

void TimeUtils::SetOffset(int days, int hours, int minutes, int seconds) {
    State().offset = Offset{days, hours, minutes, seconds};
}

TimeUtils::Offset TimeUtils::GetOffset() { return State().offset; }

bool TimeUtils::ParseFromddMMyyyytoDateTime(std::string_view text, DateTime& dateTime) {
    std::string normalised;
    if (!PadDayAndMonth(text, normalised)) {
        // Only logs and goes on with the raw text, which the strict check then rejects, so such a
        // text logs two errors.
        core::DLog::LogError(fmt::format("Cannot read the day and month of the date '{0}'", text));
        normalised = std::string(text);
    }
    if (ParseExactDayMonthYear(normalised, dateTime)) return true;
    core::DLog::LogError(fmt::format("The date '{0}' is not a valid date in the form dd/MM/yyyy", normalised));
    dateTime = DateTime::MinValue();
    return false;
}

DayOfWeek TimeUtils::ToDayOfWeek(std::string_view source) {
    if (const auto day = EnumValueOf<DayOfWeek>(source)) return *day;
    throw core::ArgumentError(fmt::format("'{0}' is not a day of the week", source));
}

}  // namespace helpers
