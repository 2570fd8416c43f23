/*
 * Derives a jump's gravities and launch speed from its height and timings, then moves the
 * projectile step by step. The gravity control decides the vertical speed of each step, while the
 * horizontal speed stays as the constructor set it.
 */
#include "skills/kinds/trajectories/JumpTrajectory.h"

#include "core/NotNullReference.h"

namespace skills {

namespace {

const JumpTrajectoryConfig& RequiredJumpConfig(const std::shared_ptr<const JumpTrajectoryConfig>& trajectory) {
    core::NotNullReference::Check(trajectory, "trajectory");
    return *trajectory;
}

// Solves height = g * t^2 / 2 for g, negative because it pulls down. Height 2 reached in 0.5 s
// gives -16, and the constructor then launches at 16 * 0.5 = 8. The duration is a divisor, so it
// must not be zero.
float RiseGravityOf(const JumpTrajectoryConfig& c) {
    return -2.0f * c.jumpHeight / (c.jumpDurationReachMaxHeight * c.jumpDurationReachMaxHeight);
}

float FallGravityOf(const JumpTrajectoryConfig& c) {
    return -2.0f * c.jumpHeight / (c.jumpDurationLandGround * c.jumpDurationLandGround);
}

}  // namespace

JumpTrajectory::JumpTrajectory(const std::shared_ptr<const JumpTrajectoryConfig>& trajectory, float direction)
    : JumpTrajectory(RequiredJumpConfig(trajectory), direction) {}

JumpTrajectory::JumpTrajectory(const JumpTrajectoryConfig& config, float direction)
    : gravityControl(RiseGravityOf(config), FallGravityOf(config), config.floatingDuration),
      velocity{config.jumpDistance / (config.jumpDurationReachMaxHeight + config.jumpDurationLandGround) * direction,
               -RiseGravityOf(config) * config.jumpDurationReachMaxHeight, 0.0f} {}

void JumpTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    // The vertical speed is updated first, so this step already moves with the new value.
    velocity.y = gravityControl.CalculateVelocityVertical(velocity.y, dt);
    projectile.SetPosition({currentPosition.x + velocity.x * dt, currentPosition.y + velocity.y * dt,
                            currentPosition.z + velocity.z * dt});
}

}  // namespace skills
