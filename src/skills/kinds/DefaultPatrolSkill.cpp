/*
 * Makes a melee skill's caster face a target at the cast and turn round when a projectile hits an
 * obstacle. The cast looks up the caster's two direction-holding components and keeps plain
 * pointers to them; the obstacle handler reuses these, and both places update the two together.
 */
#include "skills/kinds/DefaultPatrolSkill.h"

#include <vector>

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillUtils.h"

namespace skills {

namespace {

battle::Direction Opposite(battle::Direction direction) {
    return direction == battle::Direction::Left ? battle::Direction::Right : battle::Direction::Left;
}

}  // namespace

DefaultPatrolSkill::DefaultPatrolSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

void DefaultPatrolSkill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    core::Entity& me = Required(Required(EntityWorld(), "entityWorld").GetEntity(caster.Id()), "caster entity");
    mediatorComponent = &Required(me.GetComponent<battle::CharacterMediatorComponent>(), "CharacterMediatorComponent");
    movementComponent = &Required(me.GetComponent<battle::MovementComponent>(), "MovementComponent");
    const std::vector<skills::Character*> targets = SkillUtils::FindTargetsPosition(
        Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::None, -1);
    // Only the first target found counts, and the comparison is strict: with the caster at x 5, a
    // target at 8 gives right, while one at 5, or none, gives left.
    const bool firstStandsRight = !targets.empty() && targets.front()->Position().x > caster.Position().x;
    const battle::Direction facing = firstStandsRight ? battle::Direction::Right : battle::Direction::Left;
    mediatorComponent->UpdateDirection(facing);
    movementComponent->UpdateDirection(facing);
}

void DefaultPatrolSkill::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    DefaultMeleeSkill::OnProjectileHitObstacles(projectile, hitObstacles);
    // The pointers stay null until a cast has found both components, so an earlier hit turns
    // nothing.
    if (mediatorComponent == nullptr || movementComponent == nullptr) return;
    mediatorComponent->UpdateDirection(Opposite(movementComponent->Direction));
    // Reads the direction back from the mediator, so this must follow its update.
    movementComponent->UpdateDirection(mediatorComponent->Direction());
}

}  // namespace skills
