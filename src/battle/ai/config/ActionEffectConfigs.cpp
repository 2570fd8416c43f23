/*
 * A new float effect starts with a two-key curve rising from 0 to 1, its inner tangents matching
 * that slope of 1.
 */
#include "battle/ai/config/ActionEffectConfigs.h"

namespace battle {

AIMateralFloatEfect::AIMateralFloatEfect()
    : animationCurve({{.time = 0.0f, .value = 0.0f, .inTangent = 0.0f, .outTangent = 1.0f},
                      {.time = 1.0f, .value = 1.0f, .inTangent = 1.0f, .outTangent = 0.0f}}) {}

}  // namespace battle
