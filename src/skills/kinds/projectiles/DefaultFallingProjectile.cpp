/*
 * Integrates a free fall step by step: the velocity gathers gravity and the body is moved by it.
 * The move goes through ProjectileBody, which keeps the entity and the collider together, while
 * Position and Rotation read the collider. IsFinish turns true only through OnDestroy.
 */
#include "skills/kinds/projectiles/DefaultFallingProjectile.h"


#include "skills/engine/Collision.h"
#include "skills/engine/Skill.h"

namespace skills {

DefaultFallingProjectile::DefaultFallingProjectile(Skill& skill, Collision& collision,
                                                   std::shared_ptr<Collider> collider,
                                                   ProjectileTargetFilterParams targetFilterParams, Character&,
                                                   core::Entity* entity,
                                                   std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                                                   float gravity, EffectPool* effectPool)
    : Projectile(skill, collision, RequiredProjectileCollider(collider), targetFilterParams, 0.0f, 0.0f),
      collider(collider),
      body(entity, collider),
      destroyVfxPrefab(std::move(destroyVfxPrefab)),
      effectPool(effectPool),
      a{0.0f, gravity, 0.0f} {}

// Velocity is updated before the move, so a step already uses its new speed: from rest, with
// gravity -10 and dt 0.1, the first step falls 0.1 and the second 0.2.
void DefaultFallingProjectile::UpdateTrajectory(float dt) {
    velocity = velocity + a * dt;
    const Vector3 from = body.Position();
    SetPosition(from + velocity * dt);
}

Vector3 DefaultFallingProjectile::Position() const { return collider->WorldPosition(); }

float DefaultFallingProjectile::Rotation() const { return collider->WorldRotation(); }

void DefaultFallingProjectile::SetPosition(Vector3 newPosition) { body.SetPositionLoggingFailure(newPosition); }

void DefaultFallingProjectile::SetTrajectory(std::unique_ptr<Trajectory>) {
    ThrowTrajectoryNotSupported("DefaultFallingProjectile", "SetTrajectory");
}

std::shared_ptr<Projectile::Trajectory> DefaultFallingProjectile::GetTrajectory() const {
    ThrowTrajectoryNotSupported("DefaultFallingProjectile", "GetTrajectory");
}

void DefaultFallingProjectile::OnDestroy() {
    // Set before the early return, so the projectile counts as finished even when its entity was
    // already being deleted and no effect plays.
    destroyed = true;
    if (!body.Release(OwnerSkill().GetEnvironment())) return;
    PlayProjectileEffect(effectPool, destroyVfxPrefab, collider->WorldPosition());
}

}  // namespace skills
