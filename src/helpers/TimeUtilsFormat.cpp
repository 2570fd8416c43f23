/*
 * Turns a number of seconds into short texts for display. The public formatters first pass their
 * input through Split, which floors negatives at 0 and divides the span into units, and then
 * differ only in which units they show, how they pad them and when seconds appear. Units are cut,
 * not rounded.
 */
#include <fmt/format.h>

#include "helpers/TimeUtils.h"

// The duration texts of TimeUtils.
namespace helpers {
namespace {

struct Parts {
    int64_t days;
    int64_t hoursOfDay;
    int64_t totalHours;
    int64_t minutesOfHour;
    int64_t secondsOfMinute;
};

// 93784 seconds give 1 day, hour 2 of the day, 26 total hours, 3 minutes and 4 seconds. hoursOfDay
// goes with days; totalHours is for texts without a day part.
Parts Split(int64_t seconds) {
    const int64_t s = seconds < 0 ? 0 : seconds;
    return {s / 86'400, s % 86'400 / 3'600, s / 3'600, s % 3'600 / 60, s % 60};
}

}  // namespace

std::string TimeUtils::TimeToString(int64_t second, bool keepHour) {
    const Parts parts = Split(second);
    if (parts.totalHours > 0) {
        // Hours run past 24 instead of wrapping: 93784 seconds read "26:03:04".
        return fmt::format("{:02}:{:02}:{:02}", parts.totalHours, parts.minutesOfHour, parts.secondsOfMinute);
    }
    return fmt::format("{}{:02}:{:02}", keepHour ? "00:" : "", parts.minutesOfHour, parts.secondsOfMinute);
}

std::string TimeUtils::TimeToHoursFormat(int64_t seconds) {
    const Parts parts = Split(seconds);
    if (parts.totalHours == 0) return fmt::format("{}m", parts.minutesOfHour);
    return fmt::format("{}h {}m", parts.totalHours, parts.minutesOfHour);
}

std::string TimeUtils::TimeToStringHmFormat(int64_t second, bool changeToSecondFormat) {
    const Parts parts = Split(second);
    if (changeToSecondFormat && parts.totalHours == 0 && parts.minutesOfHour == 0) {
        return fmt::format("{}s", parts.secondsOfMinute);
    }
    // Zero hours are still written: 300 seconds read "0h5m".
    return fmt::format("{}h{}m", parts.totalHours, parts.minutesOfHour);
}

std::string TimeUtils::TimeToDayFromat(int64_t seconds) {
    const Parts parts = Split(seconds);
    std::string text;
    if (parts.days > 0) text += fmt::format("{}d", parts.days);
    if (parts.hoursOfDay > 0) {
        text += fmt::format("{}{}h", text.empty() ? "" : " ", parts.hoursOfDay);
    } else if (parts.days > 0) {
        // Keeps the hour visible after a day count, so 86430 seconds read "1d 0h 30s".
        text += " 0h";
    }
    const char* separator = text.empty() ? "" : " ";
    // Seconds stand in only when the minutes are 0: 3630 reads "1h 30s", but 3661 reads "1h 1m".
    if (parts.minutesOfHour > 0) {
        text += fmt::format("{}{}m", separator, parts.minutesOfHour);
    } else {
        text += fmt::format("{}{}s", separator, parts.secondsOfMinute);
    }
    return text;
}

std::string TimeUtils::TimeToDayFromat2(int64_t seconds) {
    const Parts parts = Split(seconds);
    std::string text;
    if (parts.days > 0) text += fmt::format("{}d", parts.days);
    if (parts.hoursOfDay > 0) {
        text += fmt::format("{}{}h", text.empty() ? "" : " ", parts.hoursOfDay);
    } else if (parts.days > 0) {
        text += " 0h";
    }
    const bool daysOrHours = !text.empty();
    if (parts.minutesOfHour == 0) {
        // Joined without a space, unlike the padded minutes below: 10800 reads "3h0m".
        text += "0m";
    } else {
        text += fmt::format("{}{:02}m", text.empty() ? "" : " ", parts.minutesOfHour);
    }
    // Seconds appear only without days or hours and up to minute 10: 330 reads "05m30s", 660 just
    // "11m".
    if (!daysOrHours && parts.minutesOfHour <= 10) text += fmt::format("{}s", parts.secondsOfMinute);
    return text;
}

}  // namespace helpers
