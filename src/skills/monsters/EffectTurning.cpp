/*
 * Computes a z rotation in degrees from a direction vector.
 */
#include "skills/monsters/EffectTurning.h"

#include <cmath>
#include <numbers>

#include "platform/engine/scene/SceneObject.h"

namespace skills {

void TurnUpAxisAlong(platform::engine::SceneObject& object, platform::engine::Vector2 direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    // Turning (0, 1) by an angle a gives (-sin a, cos a), hence atan2(-x, y): direction (1, 0)
    // yields -90.
    object.GetTransform().SetLocalRotationZ(std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>);
}

}  // namespace skills
