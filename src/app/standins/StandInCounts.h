#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace app {

// The size of a count whatever its sign; the most negative one gives the
// largest count.
inline int32_t Magnitude(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

}  // namespace app
