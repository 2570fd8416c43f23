#pragma once

#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace skills::Monster2000001 {

// A shot that holds the place of its first update for standbyTime seconds,
// then flies on with its own velocity.
class HoldInPlaceTrajectory : public CasterFollowingTrajectory {
public:
    explicit HoldInPlaceTrajectory(float standbyTime) : standbyTime(standbyTime) {}

    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    float StandbyTime() const { return standbyTime; }
    float ElapsedTime() const { return elapsedTime; }
    bool IsHolding() const { return standbyTime > elapsedTime; }

private:
    float standbyTime;
    float elapsedTime = 0.0f;
    Vector3 startPos;
    bool hasStartPos = false;
};

}  // namespace skills::Monster2000001
