#pragma once

#include "skills/engine/projectiles/Projectile.h"

namespace skills {

// The movement hook of a shot that steers itself after its launch: the
// caster's current facing and position are taken as they are.
class ShotTrajectory : public Projectile::Trajectory {
public:
    Direction AdjustCharacterFacingDirectionParam(Direction currentDirection, Direction) override {
        return currentDirection;
    }
    Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition, Vector3) override {
        return currentCharacterPosition;
    }
};

}  // namespace skills
