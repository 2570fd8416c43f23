/*
 * Answers the ranger base's questions of where a shot aims, where it spawns and how its view
 * turns; the overrides keep no state between calls.
 */
#include "skills/monsters/Monster75005/Monster75005Skill1.h"

#include <cmath>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/monsters/EffectTurning.h"

namespace skills::Monster75005 {

Vector2 Monster75005Skill1::DirectionTowardNearestTarget(Vector3 pivotPosition, bool ignoreTargetY) {
    if (FindNearestTarget() != nullptr) return DefaultRangerSkill::DirectionTowardNearestTarget(pivotPosition, ignoreTargetY);
    // Both components are sqrt(0.5), about 0.707, so the fallback has length 1; a caster facing
    // left gets (-0.707, -0.707).
    const float half = std::sqrt(0.5f);
    return {Caster()->FacingDirection() < 0.0f ? -half : half, -half};
}

// The position passed in is ignored. With an offset of (2, 1), a caster at (10, 0) and a facing of
// -1, the shot starts at (8, 1).
Vector3 Monster75005Skill1::OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame& ef, Vector3) {
    const Vector2 offset = Required(ef.Damage(), "Damage").GetSpawnPosition();
    const float facing = static_cast<float>(CharacterFacingDirection());
    return CharacterPosition() + Vector3{offset.x * facing, offset.y, 0.0f};
}

void Monster75005Skill1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    // An entity without a mediator, or without a view, keeps its rotation.
    platform::engine::SceneObject* view = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    const Vector3 velocity = projectile.Velocity();
    if (view != nullptr) TurnUpAxisAlong(*view, {velocity.x, velocity.y});
}

}  // namespace skills::Monster75005
