#pragma once

#include "skills/kinds/trajectories/OrbitingTrajectory.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

// A circle whose radius changes at radiusSpeed from initialRadius, during
// the delay too.
class SpiralTrajectory final : public OrbitingTrajectory {
public:
    explicit SpiralTrajectory(const SpiralTrajectoryConfig& config)
        : OrbitingTrajectory(config.initialAngle, config.circularSpeed, config.offset, config.delay),
          config(config),
          radius(config.initialRadius) {}

    void Update(float dt, Projectile& projectile, Vector3) override {
        radius += config.radiusSpeed * dt;
        MoveAround(dt, projectile, radius);
    }

    float Radius() const { return radius; }

private:
    SpiralTrajectoryConfig config;
    float radius;
};

}  // namespace skills
