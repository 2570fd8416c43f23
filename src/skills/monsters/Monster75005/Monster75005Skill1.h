#pragma once

#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Monster75005 {

// Monster 75005's piercing shots: aimed at the nearest enemy, or down and
// forward at 45 degrees without one; they pass through the targets they
// hit and fly nose first.
class Monster75005Skill1 : public DefaultRangerSkill {
public:
    explicit Monster75005Skill1(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {}

    // --- Overrides, in slot order ---
    // Toward the nearest enemy; without one (1, -1) normalised, its x
    // toward the caster's facing.
    Vector2 DirectionTowardNearestTarget(Vector3 pivotPosition, bool ignoreTargetY) override;
    bool ShouldDestroyProjectileOnTargetHit() override { return false; }
    // The caster's position plus the frame's spawn offset, its x mirrored by
    // the facing.
    Vector3 OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame& ef, Vector3 currentPosition) override;
    // The shot's view turns its up along the shot's velocity.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
};

}  // namespace skills::Monster75005
