#pragma once

#include "skills/kinds/trajectories/OrbitingTrajectory.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

// A circle of fixed radius around the centre, starting at startAngle.
class CircularTrajectory final : public OrbitingTrajectory {
public:
    explicit CircularTrajectory(const CircularTrajectoryConfig& config)
        : OrbitingTrajectory(config.startAngle, config.circularSpeed, config.offset, config.delay), config(config) {}

    void Update(float dt, Projectile& projectile, Vector3) override { MoveAround(dt, projectile, config.radius); }

private:
    CircularTrajectoryConfig config;
};

}  // namespace skills
