#pragma once

#include <cstdint>
#include <string_view>

namespace config {

// The one way the price and exp rules turn a double into a whole number and
// divide by a table constant.
struct PriceMath {
    // Drops the fraction (towards zero). NaN gives 0 and a value past the
    // 32-bit range the nearest end, both logged.
    static int32_t TruncToInt32(double value);
    // Whether a table constant a rule divides by is 0, logged with the
    // constant's name; the rule's answer is then 0.
    static bool IsZeroDivisor(double divisor, std::string_view divisorName);
};

}  // namespace config
