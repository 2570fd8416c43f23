#pragma once

#include <cstdint>
#include <limits>

namespace helpers {

struct IntMethods {
    // Whether a + b would pass the largest 32-bit integer.
    static constexpr bool IsSumOverflowWith(int32_t a, int32_t b) {
        return b > 0 && a > std::numeric_limits<int32_t>::max() - b;
    }
};

}  // namespace helpers
