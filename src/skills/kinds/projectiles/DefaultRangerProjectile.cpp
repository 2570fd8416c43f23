/*
 * Flies a ranged shot: each step moves it straight by its velocity, lets an optional trajectory
 * correct the result, then records the place and direction reached. The elapsed time drives both
 * the hit filter and the default life cycle, and the recorded place and direction decide where the
 * destroy effect shows. OnDestroy releases the body first and plays that effect only if the
 * release succeeded.
 */
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"

#include "av/effects/ParticleRotation.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledBlocks.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Skill.h"

namespace skills {

// body is declared before pos, so its constructor has already moved the collider to the mediator's
// place, if there is one, when pos reads it. timeToLive keeps a reference to this shot, which must
// therefore stay at its address.
DefaultRangerProjectile::DefaultRangerProjectile(
    Character& caster, core::Entity* entity, Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
    Vector2 velocity, float ttl, std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
    std::shared_ptr<const ObjectTemplate> impactVfxPrefab, ProjectileTargetFilterParams targetFilterParams,
    float delayHandleObstacleCollision, float delayHandleObjectCollision, EffectPool* effectPool, bool destroyInCenter,
    bool dontDestroyOnObstacleHit, float damageRadius, DestroyVfxPositioning dvp)
    : Projectile(skill, collision, RequiredProjectileCollider(collider), targetFilterParams, delayHandleObstacleCollision,
                 delayHandleObjectCollision),
      caster(caster),
      body(entity, collider),
      collider(collider),
      velocity(velocity),
      destroyInCenter(destroyInCenter),
      dontDestroyOnObstacleHit(dontDestroyOnObstacleHit),
      destroyVfxPrefab(std::move(destroyVfxPrefab)),
      impactVfxPrefab(std::move(impactVfxPrefab)),
      effectPool(effectPool),
      damageRadius(damageRadius),
      dvp(dvp),
      pos(this->collider->WorldPosition()),
      filter(targetFilterParams.numberOfHit, targetFilterParams.intervalBetweenHit),
      timeToLive(*this, ttl) {}

void DefaultRangerProjectile::FindAdditionalCollidedCharacters(std::vector<Character*>& result) {
    if (damageRadius <= 0.0f) return;
    // Made once and not moved afterwards: later calls search around the place of the first, even
    // if the shot has flown on.
    if (!damageRadiusCollider) {
        damageRadiusCollider =
            platform::memory::MakeRecycled<ProjectileFactory::DefaultCollider>(collider->RelativePositionToCharacter(), damageRadius);
        damageRadiusCollider->SetWorldPosition(collider->WorldPosition());
    }
    GetCollision().FindCharactersCollideWith(*damageRadiusCollider, result);
}

void DefaultRangerProjectile::PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                                     std::vector<Character*>& result) {
    filter.TakeAction(elapsed, collidedCharacters, result);
}

// Null drops the trajectory, and the shot then flies straight. Should allocating the shared count
// throw, shared_ptr itself deletes the released pointer, so nothing leaks.
void DefaultRangerProjectile::SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) {
    if (!newTrajectory) {
        trajectory.reset();
        return;
    }
    // Most shots get a trajectory of their own: its shared count takes the
    // memory an ended shot's count left.
    trajectory = std::shared_ptr<Trajectory>(newTrajectory.release(), std::default_delete<Trajectory>(),
                                             platform::memory::RecyclingAllocator<Trajectory>());
}

void DefaultRangerProjectile::UpdateTrajectory(float dt) {
    elapsed += dt;
    const Vector3 from = body.Position();
    SetPosition({from.x + dt * velocity.x, from.y + dt * velocity.y, 0.0f});
    // Runs after the straight step, so the trajectory is given the place already advanced and can
    // still overrule it.
    if (trajectory) trajectory->Update(dt, *this, Position());
    const Vector3 now = Position();
    // Must come before pos is overwritten. The trajectory's share is included: going from (0, 0)
    // to (3, 4) gives (0.6, 0.8).
    flyDirectionFromLastUpdate = PlanarDirection(pos, now);
    pos = now;
}

Vector3 DefaultRangerProjectile::Position() const { return collider->WorldPosition(); }

float DefaultRangerProjectile::Rotation() const { return collider->WorldRotation(); }

// A given life cycle replaces the time to live altogether; passing null later does not bring it
// back.
void DefaultRangerProjectile::AlterLifeCycle(std::unique_ptr<LifeCycle> newLifeCycle) {
    if (newLifeCycle) alteredLifeCycle = std::move(newLifeCycle);
}

void DefaultRangerProjectile::OnDestroy() {
    if (!body.Release(OwnerSkill().GetEnvironment())) return;
    PlayDestroyVfx();
}

void DefaultRangerProjectile::PlayDestroyVfx() {
    Vector3 offset;
    // Shifts the effect to the shot's edge on the side the caster faces: for a circle of radius
    // 0.5 ending at x 10 it shows at 9.5 when the facing is -1. A shot that last moved downwards
    // gets no shift.
    if (dvp == DestroyVfxPositioning::AtCollisionPosition && !destroyInCenter) {
        const float edge = collider->Shape() == ColliderShape::Circle ? collider->Radius() : collider->Dimension().x;
        offset.x = caster.FacingDirection() == -1.0f ? -edge : edge;
        if (flyDirectionFromLastUpdate.y < 0.0f) offset = {};
    }
    const Vector2 shotVelocity = velocity;
    PlayProjectileEffect(effectPool, destroyVfxPrefab, pos + offset, [shotVelocity](platform::engine::SceneObject& effect) {
        auto* rotation = effect.GetComponent<av::ParticleRotation>();
        if (!rotation) return;
        rotation->Rotate({-shotVelocity.x, shotVelocity.y});
        // Back in the pool the effect is unturned for its next owner; the
        // action lives on the effect's own item, so the rotation outlives it.
        if (auto* pooled = effect.GetComponent<battle::EffectGameObjectItem>()) {
            pooled->SetUndoAction([rotation] { rotation->ResetAllFlips(); });
        }
    });
}

void DefaultRangerProjectile::PlayImpactVfx(Vector3 atPosition) {
    const bool facingRight = caster.FacingDirection() == 1.0f;
    PlayProjectileEffect(effectPool, impactVfxPrefab, atPosition, [facingRight](platform::engine::SceneObject& effect) {
        auto* rotation = effect.GetComponent<av::ParticleRotation>();
        if (!rotation) return;
        // A pooled effect may still be flipped from an earlier use, so it is reset before being
        // turned for a caster facing right.
        rotation->ResetFlip();
        if (facingRight) rotation->Flip();
    });
}

}  // namespace skills
