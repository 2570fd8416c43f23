#pragma once

#include <cstdint>
#include <optional>

namespace platform::tween {

// The camera's eases, by the numbers content stores.
enum class EaseType : int32_t {
    EaseInOut = 0,
    EaseOut = 1,
    EaseIn = 2,
    Linear = 3,
    EaseOutCirc = 4,
};

// None for a number that names no ease.
std::optional<EaseType> EaseTypeOf(int32_t value);

// The eased share of the way, 0 to 1, at progress t (clamped to [0, 1]): the
// quadratic curves for the in, out and in-out kinds, the circular one for
// EaseOutCirc.
float Ease(EaseType ease, float t);

// From start to end at progress t.
float Ease(EaseType ease, float start, float end, float t);

}  // namespace platform::tween
