/*
 * Adds bouncing to the cannon flight: after the base update, and once the configured delay has
 * passed, touching the ground sends the ball up again with its velocity rescaled.
 */
#include "skills/kinds/trajectories/BallTrajectory.h"

#include <cmath>

#include "core/NotNullReference.h"
#include "skills/engine/Collision.h"

namespace skills {

BallTrajectory::BallTrajectory(const std::shared_ptr<const BallTrajectoryConfig>& config, Direction characterDirection,
                               float groundY)
    : CannonTrajectory(config, characterDirection), config(config), groundY(groundY) {}

void BallTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    if (!collider) {
        collider = projectile.GetCollider();
        core::NotNullReference::Check(collider, "collider");
    }
    CannonTrajectory::Update(dt, projectile, currentPosition);
    elapsed += dt;
    if (elapsed < config->delayGroundCollision) return;

    const float radius = collider->Radius();
    if (groundY < projectile.Position().y - radius) return;
    ++bouncingCount;
    const auto n = static_cast<float>(bouncingCount);
    const Vector2 k = config->velocityDecayConstant;
    // The decay compounds, as each bounce scales the velocity left by then: with k.x 0.1 the
    // factors are about 0.90, then 0.82.
    velocity = {velocity.x * std::exp(-k.x * n), std::fabs(velocity.y) * std::exp(-k.y * n)};
    initialVelocity = velocity;
    // Sets the ball exactly on the ground; left below it, the next step could count the same
    // contact as another bounce.
    projectile.SetPosition({currentPosition.x, groundY + radius, currentPosition.z});
}

}  // namespace skills
