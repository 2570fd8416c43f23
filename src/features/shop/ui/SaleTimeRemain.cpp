/*
 * Splits a number of seconds into clock parts and picks one of three translated texts by its size.
 */
#include "features/shop/ui/SaleTimeRemain.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"

namespace features {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace

std::string SaleTimeRemainText(int64_t secondsLeft) {
    if (secondsLeft <= 0) return av::LocalizationText::GetString("FLASH_SALE_TIME_REMAIN_END", true);
    // For 93784 seconds the remainders give 2 hours, 3 minutes and 4 seconds, and the long text
    // adds 1 day.
    const int64_t hours = secondsLeft % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = secondsLeft % kSecondsPerHour / kSecondsPerMinute;
    const int64_t seconds = secondsLeft % kSecondsPerMinute;
    // Exactly 86400 seconds already takes the long text.
    if (secondsLeft < kSecondsPerDay) return av::LocalizedFormat("FLASH_SALE_TIME_REMAIN_SHORT", hours, minutes, seconds);
    return av::LocalizedFormat("FLASH_SALE_TIME_REMAIN_LONG", secondsLeft / kSecondsPerDay, hours, minutes, seconds);
}

}  // namespace features
