/*
 * Computes exponential approach and decay; the two from-to forms scale the distance by the share
 * from the first.
 */
#include "platform/tween/Spring.h"

#include <cmath>

namespace platform::tween {

// Strength 10 over 0.1 gives 1 - e^-1, about 0.63 of the way; a deltaTime of 0 gives 0.
float SpringLerp(float strength, float deltaTime) { return 1.0f - std::exp(-strength * deltaTime); }

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

engine::Vector3 SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

engine::Vector3 SpringDampen(engine::Vector3 velocity, float strength, float deltaTime) {
    return velocity * std::exp(-strength * deltaTime);
}

}  // namespace platform::tween
