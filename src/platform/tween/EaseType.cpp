/*
 * Turns the ease numbers of content into standard easing curves and evaluates them with progress
 * held to 0 to 1.
 */
#include "platform/tween/EaseType.h"

#include <algorithm>

#include "platform/tween/StandardEasing.h"

namespace platform::tween {

namespace {

StandardEase StandardOf(EaseType ease) {
    switch (ease) {
        case EaseType::EaseInOut: return StandardEase::InOutQuad;
        case EaseType::EaseOut: return StandardEase::OutQuad;
        case EaseType::EaseIn: return StandardEase::InQuad;
        case EaseType::Linear: return StandardEase::Linear;
        case EaseType::EaseOutCirc: return StandardEase::OutCirc;
    }
    // Reached only by a value cast from a number outside the enumerators.
    return StandardEase::Linear;
}

}  // namespace

std::optional<EaseType> EaseTypeOf(int32_t value) {
    // The bound is the last enumerator: 4 passes, 5 and -1 give none. An ease added after it must
    // move the bound.
    if (value < 0 || value > static_cast<int32_t>(EaseType::EaseOutCirc)) return std::nullopt;
    return static_cast<EaseType>(value);
}

float Ease(EaseType ease, float t) { return Ease(ease, 0.0f, 1.0f, t); }

float Ease(EaseType ease, float start, float end, float t) {
    return EaseValue(StandardOf(ease))(start, end, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace platform::tween
