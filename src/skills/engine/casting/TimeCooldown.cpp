#include "skills/engine/casting/TimeCooldown.h"

#include <algorithm>

namespace skills {

float TimeCooldown::RemainingPercentage() const {
    // A timer of no length has nothing left to wait for.
    if (duration == 0.0f) return 0.0f;
    return remaining / duration;
}

void TimeCooldown::AdjustRemainingWithRatio(float value) { remaining *= std::clamp(value, 0.0f, 1.0f); }

void TimeCooldown::AdjustRemainingWithRawValue(float value) {
    remaining = std::clamp(remaining + value, 0.0f, std::max(0.0f, duration));
}

void TimeCooldown::AdjustDurationWithRatio(float value) { duration *= std::max(0.0f, value); }

}  // namespace skills
