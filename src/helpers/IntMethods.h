#pragma once

#include <cstdint>
#include <limits>

namespace helpers {

struct IntMethods {
    // Whether a + b would pass the largest 32-bit integer.
    static constexpr bool IsSumOverflowWith(int32_t a, int32_t b) {
        return b > 0 && a > std::numeric_limits<int32_t>::max() - b;
    }
    // value / divisor rounded down (towards minus infinity), for a positive
    // divisor: the day of a time before 1970 is the day before, not day 0.
    static constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
        const int64_t quotient = value / divisor;
        return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
    }
};

}  // namespace helpers
