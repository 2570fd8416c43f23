/*
 * Adds two things to the inherited rain: a drop's view is turned once, from the velocity the drop
 * has when it is created, and the centre is taken from the nearest enemy at the moment CenterPivot
 * is called.
 */
#include "skills/monsters/Monster75001/Monster75001Skill2.h"

#include <typeinfo>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/Character.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/monsters/EffectTurning.h"

namespace skills::Monster75001 {

void Monster75001Skill2::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    Character2Skill5::OnProjectileCreated(projectile, entity);
    // The exact type is compared, so even a class derived from DefaultRangerProjectile is left
    // unturned.
    if (typeid(projectile) != typeid(DefaultRangerProjectile)) return;
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* view = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    const Vector3 velocity = projectile.Velocity();
    // A drop with velocity (2, -10) gets its up along (-2, 10).
    if (view != nullptr) TurnUpAxisAlong(*view, {-velocity.x, -velocity.y});
}

Vector2 Monster75001Skill2::CenterPivot() {
    const skills::Character* nearest = FindNearestTarget();
    const Vector3 at = nearest != nullptr ? nearest->Position() : Caster()->Position();
    centerPivotAtCasting = {at.x, at.y};
    return centerPivotAtCasting;
}

}  // namespace skills::Monster75001
