/*
 * Samples a layer's gradient or curves at the time scaled by its speed; MotionCurve does the
 * looping by folding time back into the span of its keys.
 */
#include "battle/effects/MotionLayer.h"

#include <cmath>

namespace battle {

float MotionCurve::Evaluate(float time) const {
    const auto& all = keys.Keys();
    const float start = all.front().time;
    const float span = all.back().time - start;
    // A span of zero, as with a single key, must skip the fmod, which would give NaN.
    if (!loop || span <= 0.0f) return keys.Evaluate(time);
    float into = std::fmod(time - start, span);
    // fmod is negative before the first key. With keys from 1 to 3, time 0.5 gives -0.5, then 1.5,
    // and is read at 2.5.
    if (into < 0.0f) into += span;
    return keys.Evaluate(start + into);
}

platform::engine::Color MotionLayer::EvaluateColor(float time) const {
    return mGradient.Evaluate(std::fmod(mSpeed * time, 1.0f));
}

float MotionLayer::EvaluateFloat(float time) const { return mAnimCurveX.Evaluate(mSpeed * time); }

platform::engine::Vector2 MotionLayer::EvaluateVector2(float time) const {
    return {mAnimCurveX.Evaluate(mSpeed * time), mAnimCurveY.Evaluate(mSpeed * time)};
}

}  // namespace battle
