#pragma once

#include <memory>

#include "battle/movement/GravityControl.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

// The arc of a jump: rises to jumpHeight in jumpDurationReachMaxHeight,
// may hover at the top for floatingDuration, falls back in
// jumpDurationLandGround, covering jumpDistance in all. Made for every bomb
// thrown.
class JumpTrajectory final : public CasterFollowingTrajectory {
public:
    // direction: -1 left, 1 right. Fails with "trajectory is null" without
    // settings.
    JumpTrajectory(const std::shared_ptr<const JumpTrajectoryConfig>& trajectory, float direction);

    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    Vector3 Velocity() const { return velocity; }

private:
    JumpTrajectory(const JumpTrajectoryConfig& config, float direction);

    battle::JumpGravityControl gravityControl;
    Vector3 velocity;
};

}  // namespace skills
