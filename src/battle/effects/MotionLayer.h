#pragma once

#include <cstdint>
#include <string>

#include "av/effects/KeyframeCurve.h"
#include "battle/effects/ColorGradient.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"

namespace battle {

// The kind of material property a motion layer drives.
enum class MotionPropertyType : int32_t { Color = 0, Vector = 1, Float = 2, Range = 3, TexEnv = 4 };

constexpr auto EnumNames(MotionPropertyType) {
    using enum MotionPropertyType;
    return helpers::MakeEnumNames<MotionPropertyType>(
        "MotionPropertyType",
        {{Color, "Color"}, {Vector, "Vector"}, {Float, "Float"}, {Range, "Range"}, {TexEnv, "TexEnv"}});
}

// How a texture property moves.
enum class TextureMotionType : int32_t { scroll = 0, scale = 1, flipbook = 2 };

constexpr auto EnumNames(TextureMotionType) {
    using enum TextureMotionType;
    return helpers::MakeEnumNames<TextureMotionType>("TextureMotionType",
                                                     {{scroll, "scroll"}, {scale, "scale"}, {flipbook, "flipbook"}});
}

// A keyframe curve that either repeats its keys' span before and after it
// or holds its first and last values there.
struct MotionCurve {
    av::KeyframeCurve keys;
    bool loop = true;

    float Evaluate(float time) const;
};

// One animated material property: which material of the renderer, which
// property, and the curves or gradient that give its value over time.
class MotionLayer {
public:
    int32_t mMaterialID = 0;
    std::string mShaderProperty;
    MotionPropertyType mMotionProperty = MotionPropertyType::Color;
    // The value, or the texture's x; looping from (0, 0) to (1, 1) unless set.
    MotionCurve mAnimCurveX;
    // The texture's y.
    MotionCurve mAnimCurveY;
    TextureMotionType mTextureMotionType = TextureMotionType::scroll;
    // Multiplies the time.
    float mSpeed = 1.0f;
    // The flipbook's layout; kept with the layer, not used by the motion.
    int32_t mRows = 0;
    int32_t mCollumns = 0;
    int32_t mStartFrame = 0;
    int32_t mEndFrame = 0;
    ColorGradient mGradient;

    // The gradient at the fractional part of mSpeed × time.
    platform::engine::Color EvaluateColor(float time) const;
    // mAnimCurveX at mSpeed × time.
    float EvaluateFloat(float time) const;
    // (mAnimCurveX, mAnimCurveY) at mSpeed × time.
    platform::engine::Vector2 EvaluateVector2(float time) const;
};

}  // namespace battle
