#pragma once

#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace skills {

// Pins the projectile to one point: the one given, or where the projectile
// is at its first update.
class StandstillTrajectory final : public CasterFollowingTrajectory {
public:
    StandstillTrajectory() = default;
    explicit StandstillTrajectory(Vector3 position) : position(position), isPosInitialized(true) {}

    void Update(float, Projectile& projectile, Vector3) override {
        if (!isPosInitialized) {
            position = projectile.Position();
            isPosInitialized = true;
        }
        projectile.SetPosition(position);
    }

private:
    Vector3 position;
    bool isPosInitialized = false;
};

}  // namespace skills
