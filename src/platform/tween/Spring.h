#pragma once

#include "platform/engine/Vector3.h"

namespace platform::tween {

// The share of the way a spring of that strength covers in deltaTime:
// 1 - e^(-strength * deltaTime), so repeated small steps and one long step
// of the same total time arrive at the same place.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
engine::Vector3 SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength, float deltaTime);

// A velocity slowed by a spring of that strength over deltaTime: what
// remains of it, e^(-strength * deltaTime) of it.
engine::Vector3 SpringDampen(engine::Vector3 velocity, float strength, float deltaTime);

}  // namespace platform::tween
