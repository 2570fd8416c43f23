/*
 * Splits a number of seconds into clock parts and formats them with one of two localized texts.
 */
#include "features/liveevents/calendar/CountdownText.h"

#include "av/localization/LocalizedFormat.h"

namespace features {

std::string RemainingTimeText(int64_t remainingSeconds, const std::string& endText, const char* shortKey,
                              const char* longKey) {
    if (remainingSeconds <= 0) return endText;
    constexpr int64_t kDay = 86400;
    // Each part is taken from the remainder of the larger unit: 90061 seconds give 1 day, 1 hour,
    // 1 minute and 1 second.
    const int64_t days = remainingSeconds / kDay;
    const int64_t hours = remainingSeconds % kDay / 3600;
    const int64_t minutes = remainingSeconds % 3600 / 60;
    const int64_t seconds = remainingSeconds % 60;
    if (days == 0) return av::LocalizedFormat(shortKey, hours, minutes, seconds);
    return av::LocalizedFormat(longKey, days, hours, minutes, seconds);
}

}  // namespace features
