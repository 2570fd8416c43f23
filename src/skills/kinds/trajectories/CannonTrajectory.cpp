/*
 * Steps a ballistic arc: the configured direction and speed become a launch velocity once, then
 * each update moves the projectile from the position passed in and keeps the new velocity as the
 * start of the next step.
 */
#include "skills/kinds/trajectories/CannonTrajectory.h"

#include "core/NotNullReference.h"

namespace skills {

namespace {

const CannonTrajectoryConfig& RequiredCannonConfig(const std::shared_ptr<const CannonTrajectoryConfig>& config) {
    core::NotNullReference::Check(config, "config");
    return *config;
}

Vector2 LaunchVelocityOf(const CannonTrajectoryConfig& config, Direction characterDirection) {
    const Vector3 unit = Vector3{config.direction.x, config.direction.y, 0.0f}.Normalized();
    return {unit.x * config.initialSpeed * static_cast<float>(characterDirection), unit.y * config.initialSpeed};
}

}  // namespace

// initialVelocity is declared first, so its null check runs before gravity reads config.
CannonTrajectory::CannonTrajectory(const std::shared_ptr<const CannonTrajectoryConfig>& config,
                                   Direction characterDirection)
    : initialVelocity(LaunchVelocityOf(RequiredCannonConfig(config), characterDirection)),
      gravity{0.0f, -config->gravity},
      velocity(initialVelocity) {}

void CannonTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    const Vector2 v = initialVelocity;
    const float g = gravity.y;
    velocity = {v.x, v.y + g * dt};
    // This is the exact constant-gravity step. With v.y 10, gravity 20 and dt 0.1, y rises by 1 -
    // 0.1 = 0.9 and v.y becomes 8.
    projectile.SetPosition({currentPosition.x + v.x * dt, currentPosition.y + v.y * dt + 0.5f * g * dt * dt,
                            currentPosition.z});
    initialVelocity = velocity;
}

}  // namespace skills
