#pragma once

namespace platform::tween {

// The standard easing family, each as a function of (start, end, value): the
// eased point between start and end at value in [0, 1], with a second
// function for the curve's rate of change at that value.
enum class StandardEase {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kStandardEaseCount = static_cast<int>(StandardEase::InOutBounce) + 1;

using EaseFunction = float (*)(float start, float end, float value);

// The circular curves are vertical where they meet their ends, so their
// rate there is unbounded. Their derivatives take the square root of at
// least this much instead of 0, which keeps them finite (at most 1000
// times end - start) and never NaN.
inline constexpr float kCircRadicandFloor = 1e-6f;

// Linear for a value outside the family.
EaseFunction EaseValue(StandardEase ease);
EaseFunction EaseRate(StandardEase ease);

}  // namespace platform::tween
