#pragma once

#include "skills/heroes/ShotTrajectory.h"

namespace skills::Character3 {

// Holds a projectile at one place every step, wherever its own motion would
// take it.
class PinnedTrajectory final : public ShotTrajectory {
public:
    explicit PinnedTrajectory(Vector3 position) : position(position) {}
    void Update(float, Projectile& projectile, Vector3) override { projectile.SetPosition(position); }
    Vector3 Position() const { return position; }

private:
    Vector3 position;
};

}  // namespace skills::Character3
