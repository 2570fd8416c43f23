#pragma once

#include <algorithm>
#include <cstdint>

namespace features {

// How many of a capped count a purchase may add: the count held plus the
// count asked, kept within 0 and the cap, less the count held. Worked in 64
// bits, so no ask near the int32 limits wraps; never negative.
inline int32_t CountToBuyWithinCap(int32_t held, int32_t asked, int32_t cap) {
    const int64_t upper = std::max(cap, 0);
    const int64_t target = std::clamp<int64_t>(int64_t{held} + asked, 0, upper);
    return static_cast<int32_t>(std::clamp<int64_t>(target - held, 0, upper));
}

}  // namespace features
