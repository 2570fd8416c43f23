/*
 * Turns a number of seconds into localized countdown text, splitting it into days, hours, minutes
 * and seconds.
 */
#include "features/liveevents/EventCountdown.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"

namespace features {

std::string EventCountdownText(int64_t secondsLeft, std::string_view endKey) {
    constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
    if (secondsLeft <= 0) return endKey.empty() ? std::string() : av::LocalizationText::GetString(endKey, true);
    // For 93784 seconds the parts are 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t hours = secondsLeft / 3600 % 24;
    const int64_t minutes = secondsLeft / 60 % 60;
    const int64_t seconds = secondsLeft % 60;
    // 86399 still gives the short text with 23, 59, 59; 86400 gives the long one with 1, 0, 0, 0.
    if (secondsLeft < kSecondsPerDay) return av::LocalizedFormat("XMAS_LOGIN_TIME_REMAIN_SHORT", hours, minutes, seconds);
    return av::LocalizedFormat("XMAS_LOGIN_TIME_REMAIN_LONG", secondsLeft / kSecondsPerDay, hours, minutes, seconds);
}

}  // namespace features
