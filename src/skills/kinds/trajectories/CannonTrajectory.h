#pragma once

#include <memory>

#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

// A ballistic arc under constant gravity, launched along the configured
// direction mirrored to the caster's facing.
class CannonTrajectory : public CasterFollowingTrajectory {
public:
    // Fails with "config is null" without settings.
    CannonTrajectory(const std::shared_ptr<const CannonTrajectoryConfig>& config, Direction characterDirection);

    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    // After the first step, the current velocity.
    Vector2 InitialVelocity() const { return initialVelocity; }
    void SetInitialVelocity(Vector2 value) { initialVelocity = value; }

protected:
    Vector2 initialVelocity;
    Vector2 gravity;
    Vector2 velocity;
};

}  // namespace skills
