#pragma once

#include <cstdint>
#include <memory>

#include "skills/kinds/trajectories/CannonTrajectory.h"

namespace skills {

class Collider;

// A cannon arc that bounces on a ground line, keeping less speed at every
// bounce.
class BallTrajectory final : public CannonTrajectory {
public:
    // Fails with "config is null" without settings.
    BallTrajectory(const std::shared_ptr<const BallTrajectoryConfig>& config, Direction characterDirection,
                   float groundY);

    // The projectile's collider (taken at the first step) gives the radius
    // the ball rests on the ground by.
    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    int32_t BouncingCount() const { return bouncingCount; }

private:
    std::shared_ptr<const BallTrajectoryConfig> config;
    float groundY;
    int32_t bouncingCount = 0;
    float elapsed = 0.0f;
    std::shared_ptr<Collider> collider;
};

}  // namespace skills
