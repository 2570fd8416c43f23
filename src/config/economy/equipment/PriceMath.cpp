/*
 * Converts doubles to 32-bit integers and tests divisors for zero, logging bad input and carrying
 * on instead of throwing.
 */
#include "config/economy/equipment/PriceMath.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/DLog.h"

namespace config {

int32_t PriceMath::TruncToInt32(double value) {
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // NaN has to be caught first: its comparisons are false, so it would pass the range test and
    // reach an undefined cast.
    if (std::isnan(value)) {
        core::DLog::LogError("A price or exp value is not a number; 0 is used");
        return 0;
    }
    // Truncating before the range test lets 2147483647.9 become 2147483647 without being logged as
    // out of range.
    const double whole = std::trunc(value);
    if (whole < kLowest || whole > kHighest) {
        core::DLog::LogError(fmt::format("A price or exp value {0} is outside the 32-bit range; it is clamped", value));
        return whole < kLowest ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(whole);
}

bool PriceMath::IsZeroDivisor(double divisor, std::string_view divisorName) {
    if (divisor != 0) return false;
    core::DLog::LogError(fmt::format("The divisor '{0}' is 0; the result is 0", divisorName));
    return true;
}

}  // namespace config
