#pragma once

#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace skills {

// A flight around a centre the owning skill sets: once when the flight is
// made, or every update to follow the caster. Until a centre is set it is
// the map's origin.
class OrbitingTrajectory : public CasterFollowingTrajectory {
public:
    void UpdateCenterPos(Vector2 pos) { centerPos = pos; }
    Vector2 CenterPos() const { return centerPos; }
    float Angle() const { return angle; }

protected:
    OrbitingTrajectory(float startAngle, float circularSpeed, Vector2 offset, float delay)
        : angle(startAngle), circularSpeed(circularSpeed), offset(offset), delay(delay) {}

    // Turns the angle (once the delay has run out) and puts the projectile
    // on the circle of that radius, keeping its depth.
    void MoveAround(float dt, Projectile& projectile, float radius);

private:
    Vector2 centerPos;
    // Degrees.
    float angle;
    float circularSpeed;
    Vector2 offset;
    // Seconds left before turning starts.
    float delay;
};

}  // namespace skills
