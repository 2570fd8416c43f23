#pragma once

#include "skills/engine/projectiles/Projectile.h"

namespace skills {

// A flight that leaves a melee hitbox's anchoring alone: the hitbox keeps
// following its caster's current facing and position.
class CasterFollowingTrajectory : public Projectile::Trajectory {
public:
    Direction AdjustCharacterFacingDirectionParam(Direction currentDirection, Direction) override {
        return currentDirection;
    }
    Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition, Vector3) override {
        return currentCharacterPosition;
    }
};

}  // namespace skills
