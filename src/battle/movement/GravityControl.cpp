/*
 * Steps a jump's vertical velocity through rise, hang and fall, counting elapsedTime only once the
 * velocity is no longer positive.
 */
#include "battle/movement/GravityControl.h"

namespace battle {

float JumpGravityControl::CalculateVelocityVertical(float v, float dt) {
    if (v <= 0.0f) elapsedTime += dt;
    const float g = v > 0.0f ? gravityBefore : gravityAfter;
    // Both bounds are strict, so a floatingDuration of 0 gives no hang.
    if (elapsedTime > 0.0f && elapsedTime < floatingDuration) return 0.0f;
    return v + g * dt;
}

}  // namespace battle
