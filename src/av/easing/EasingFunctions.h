#pragma once

#include <optional>
#include <string_view>

#include "helpers/EnumNames.h"

namespace av {

// The standard easing curves (platform::tween's) by the game's names: the
// eased point between start and end at value in [0, 1], and the curve's rate
// of change at that value. Eases are chosen by member or by name
// ("EaseOutQuad").
class EasingFunctions {
public:
    enum class Functions {
        Linear,
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        EaseInBack, EaseOutBack, EaseInOutBack,
        EaseInElastic, EaseOutElastic, EaseInOutElastic,
        EaseInBounce, EaseOutBounce, EaseInOutBounce,
    };

    using Function = float (*)(float start, float end, float value);

    static Function GetEasingFunction(Functions function);
    static Function GetEasingFunctionDerivative(Functions function);
    // The ease of a name; none for a name that is no ease.
    static std::optional<Functions> Parse(std::string_view name);
};

constexpr auto EnumNames(EasingFunctions::Functions) {
    using F = EasingFunctions::Functions;
    return helpers::MakeEnumNames<F>("Functions", {
        {F::Linear, "Linear"},
        {F::EaseInQuad, "EaseInQuad"}, {F::EaseOutQuad, "EaseOutQuad"}, {F::EaseInOutQuad, "EaseInOutQuad"},
        {F::EaseInCubic, "EaseInCubic"}, {F::EaseOutCubic, "EaseOutCubic"}, {F::EaseInOutCubic, "EaseInOutCubic"},
        {F::EaseInQuart, "EaseInQuart"}, {F::EaseOutQuart, "EaseOutQuart"}, {F::EaseInOutQuart, "EaseInOutQuart"},
        {F::EaseInQuint, "EaseInQuint"}, {F::EaseOutQuint, "EaseOutQuint"}, {F::EaseInOutQuint, "EaseInOutQuint"},
        {F::EaseInSine, "EaseInSine"}, {F::EaseOutSine, "EaseOutSine"}, {F::EaseInOutSine, "EaseInOutSine"},
        {F::EaseInExpo, "EaseInExpo"}, {F::EaseOutExpo, "EaseOutExpo"}, {F::EaseInOutExpo, "EaseInOutExpo"},
        {F::EaseInCirc, "EaseInCirc"}, {F::EaseOutCirc, "EaseOutCirc"}, {F::EaseInOutCirc, "EaseInOutCirc"},
        {F::EaseInBack, "EaseInBack"}, {F::EaseOutBack, "EaseOutBack"}, {F::EaseInOutBack, "EaseInOutBack"},
        {F::EaseInElastic, "EaseInElastic"}, {F::EaseOutElastic, "EaseOutElastic"}, {F::EaseInOutElastic, "EaseInOutElastic"},
        {F::EaseInBounce, "EaseInBounce"}, {F::EaseOutBounce, "EaseOutBounce"}, {F::EaseInOutBounce, "EaseInOutBounce"},
    });
}

}  // namespace av
