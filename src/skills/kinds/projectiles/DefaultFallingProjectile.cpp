#include "skills/kinds/projectiles/DefaultFallingProjectile.h"

#include <exception>

#include "core/NotNullReference.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/Skill.h"

namespace skills {

namespace {

const std::shared_ptr<Collider>& RequiredFallingCollider(const std::shared_ptr<Collider>& collider) {
    core::NotNullReference::Check(collider, "collider");
    return collider;
}

}  // namespace

DefaultFallingProjectile::DefaultFallingProjectile(Skill& skill, Collision& collision,
                                                   std::shared_ptr<Collider> collider,
                                                   ProjectileTargetFilterParams targetFilterParams, Character&,
                                                   core::Entity* entity,
                                                   std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                                                   float gravity, EffectPool* effectPool)
    : Projectile(skill, collision, RequiredFallingCollider(collider), targetFilterParams, 0.0f, 0.0f),
      collider(collider),
      body(entity, collider),
      destroyVfxPrefab(std::move(destroyVfxPrefab)),
      gravity(gravity),
      effectPool(effectPool),
      a{0.0f, gravity, 0.0f} {}

void DefaultFallingProjectile::UpdateTrajectory(float dt) {
    velocity = velocity + a * dt;
    const Vector3 from = body.Position();
    SetPosition(from + velocity * dt);
}

Vector3 DefaultFallingProjectile::Position() const { return collider->WorldPosition(); }

float DefaultFallingProjectile::Rotation() const { return collider->WorldRotation(); }

void DefaultFallingProjectile::SetPosition(Vector3 newPosition) {
    try {
        body.SetPosition(newPosition);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

void DefaultFallingProjectile::SetTrajectory(std::unique_ptr<Trajectory>) {
    throw NotImplementedError("DefaultFallingProjectile.SetTrajectory is not implemented");
}

std::shared_ptr<Projectile::Trajectory> DefaultFallingProjectile::GetTrajectory() const {
    throw NotImplementedError("DefaultFallingProjectile.GetTrajectory is not implemented");
}

void DefaultFallingProjectile::OnDestroy() {
    destroyed = true;
    if (!body.Release(OwnerSkill().GetEnvironment())) return;
    PlayProjectileEffect(effectPool, destroyVfxPrefab, collider->WorldPosition());
}

}  // namespace skills
