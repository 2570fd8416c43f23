#pragma once

#include <span>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace battle {
class CharacterMediatorComponent;
class MovementComponent;
}  // namespace battle

namespace skills {

// A melee skill that walks its caster up and down: cast, it turns the
// caster toward the first enemy found around it, and each time one of its
// hit boxes touches an obstacle it turns the caster around.
class DefaultPatrolSkill : public DefaultMeleeSkill {
public:
    // Half the side of the square searched for a target at the cast.
    static constexpr float kTargetSearchRadius = 100.0f;

    explicit DefaultPatrolSkill(const Dependencies& dependencies);

    // The melee cast, then the caster faces the first target of the search:
    // right when it stands further right, else left. The search answers the
    // caster itself when it finds nobody, so a lonely caster faces left.
    // Fails when the caster's entity lacks its mediator or movement.
    void OnCast(skills::Character& caster) override;
    // The default obstacle handling, then the caster turns around.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    bool ReactsToObstacleTouch(const Projectile&) const override { return true; }

private:
    // None before the cast.
    battle::CharacterMediatorComponent* mediatorComponent = nullptr;
    battle::MovementComponent* movementComponent = nullptr;
};

}  // namespace skills
