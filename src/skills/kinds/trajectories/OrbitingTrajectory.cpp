/*
 * Places a projectile on a circle around the centre plus offset, from an angle that starts turning
 * after the delay.
 */
#include "skills/kinds/trajectories/OrbitingTrajectory.h"

#include <cmath>
#include <numbers>

namespace skills {

void OrbitingTrajectory::MoveAround(float dt, Projectile& projectile, float radius) {
    const float z = projectile.Position().z;
    // The step that uses up the delay does not turn; its surplus time is dropped.
    if (delay > 0.0f) {
        delay -= dt;
    } else {
        angle += circularSpeed * dt;
    }
    const float a = angle * std::numbers::pi_v<float> / 180.0f;
    projectile.SetPosition({centerPos.x + offset.x + radius * std::cos(a), centerPos.y + offset.y + radius * std::sin(a), z});
}

}  // namespace skills
