#include "helpers/KrelRandom.h"

#include <cmath>

#include "helpers/TimeUtils.h"

namespace helpers {

KrelRandom::KrelRandom() : generator_(TimeUtils::CurrentTime().Millisecond()) {}

float KrelRandom::RangeFloat(float min, float max) {
    if (!(max > min)) return min;
    // 24 random bits make a uniform number in [0, 1).
    const float unit = static_cast<float>(generator_.NextUInt() >> 8) * (1.0f / 16777216.0f);
    const float value = min + (max - min) * unit;
    // Rounding can land on max itself; the range excludes it.
    return value < max ? value : std::nextafter(max, min);
}

}  // namespace helpers
