/*
 * Translates the game's ease names into the platform's easing functions by casting one enum to the
 * other, so both must list their members in the same order.
 */
#include "av/easing/EasingFunctions.h"

#include "platform/tween/StandardEasing.h"

namespace av {
namespace {

using F = EasingFunctions::Functions;

// These checks guard the cast at build time: equal counts, and matching positions for two members,
// EaseOutCirc at 20 and EaseInOutBounce at 30. Swapping two other members would still compile, so
// keep the order by hand.
static_assert(platform::tween::kStandardEaseCount == static_cast<int>(helpers::EnumMembers<F>().size()));
static_assert(static_cast<int>(F::EaseOutCirc) == static_cast<int>(platform::tween::StandardEase::OutCirc));
static_assert(static_cast<int>(F::EaseInOutBounce) == static_cast<int>(platform::tween::StandardEase::InOutBounce));

// The members name the standard family in its own order.
platform::tween::StandardEase StandardOf(F function) { return static_cast<platform::tween::StandardEase>(function); }

}  // namespace

EasingFunctions::Function EasingFunctions::GetEasingFunction(Functions function) {
    return platform::tween::EaseValue(StandardOf(function));
}

// Takes the same member as GetEasingFunction, so a curve and its rate stay paired.
EasingFunctions::Function EasingFunctions::GetEasingFunctionDerivative(Functions function) {
    return platform::tween::EaseRate(StandardOf(function));
}

std::optional<EasingFunctions::Functions> EasingFunctions::Parse(std::string_view name) { return helpers::EnumValueOf<Functions>(name); }

}  // namespace av
