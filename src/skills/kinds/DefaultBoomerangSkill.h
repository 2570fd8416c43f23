#pragma once

#include <span>

#include "skills/kinds/DefaultRangerSkill.h"

namespace skills {

// A ranged skill whose shots outlive what they hit, so a boomerang can fly
// out through its targets and the walls and come home; where a boomerang
// hits, its impact effect plays on the edge of each struck body.
class DefaultBoomerangSkill : public DefaultRangerSkill {
public:
    explicit DefaultBoomerangSkill(const Dependencies& dependencies);

    // The ranged handling; then, for a boomerang that hit someone, its
    // impact effect at each impact point (a failure is logged).
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    bool ShouldDestroyProjectileOnTargetHit() override { return false; }
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
};

}  // namespace skills
