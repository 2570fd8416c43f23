/*
 * Flies a boomerang without a Trajectory object, one UpdateTrajectory call per step. Its speed is
 * initialVelocity scaled by the slope of an easing curve; the outward half keeps the launch
 * direction, the homeward half aims anew at the thrower each step. The elapsed time is shared with
 * the hit filter as its clock. Being caught sets the flag that IsFinish reports, while OnDestroy
 * frees the body and shows the destroy effect.
 */
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"

#include <algorithm>

#include "av/easing/EasingFunctions.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Skill.h"

namespace skills {

namespace {

constexpr float kBoomerangCatchDistance = 1.0f;

}  // namespace

DefaultBoomerangProjectile::DefaultBoomerangProjectile(Skill& skill, Collision& collision,
                                                       std::shared_ptr<Collider> collider,
                                                       ProjectileTargetFilterParams targetFilterParams, float ttl,
                                                       core::Entity* entity,
                                                       std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                                                       std::shared_ptr<const ObjectTemplate> impactVfxPrefab,
                                                       Vector2 initialVelocity, EffectPool* effectPool,
                                                       float delayHandleObjectCollision)
    : Projectile(skill, collision, RequiredProjectileCollider(collider), targetFilterParams, 0.0f,
                 delayHandleObjectCollision),
      collider(collider),
      ttl(ttl),
      body(entity, collider),
      destroyVfxPrefab(std::move(destroyVfxPrefab)),
      impactVfxPrefab(std::move(impactVfxPrefab)),
      initialVelocity(initialVelocity),
      effectPool(effectPool),
      filter(targetFilterParams.numberOfHit, targetFilterParams.intervalBetweenHit) {}

void DefaultBoomerangProjectile::UpdateTrajectory(float dt) {
    if (IsFinish()) return;
    if (ttl <= 0.0f) {
        // Nothing to fly: it is back at once.
        isReturnedToThrower = true;
        return;
    }
    const float half = ttl / 2.0f;
    // Capped at ttl, so from then on the hit filter's clock stands still while the boomerang goes
    // on homing until it is caught.
    elapsed = std::min(elapsed + dt, ttl);
    // Equality means elapsed was 0 before this step, so the launch offset is taken before the
    // boomerang has moved.
    if (elapsed == dt) {
        const Vector3 from = Position();
        const Vector3 thrower = Caster().Position();
        offsetWithCaster = {from.x - thrower.x, from.y - thrower.y};
    }
    // The slope grows without bound as elapsed / half nears 2, so it is refreshed only while one
    // more step would still end before ttl; later steps keep the last value. With ttl 2 and dt
    // 0.25 the last refresh is at 1.5, and the steps at 1.75 and 2 reuse it.
    if (ttl > elapsed + dt) {
        static const auto easing =
            av::EasingFunctions::GetEasingFunctionDerivative(av::EasingFunctions::Functions::EaseOutCirc);
        lastEasingValue = easing(0.0f, half, elapsed / half);
    }
    velocity = initialVelocity * lastEasingValue;

    const Vector3 position = Position();
    if (elapsed > half) {
        // Only the magnitude of the eased velocity is kept here; the direction is taken afresh,
        // since the thrower may have moved.
        const Vector3 home = CasterPosWithOffset();
        velocity = PlanarDirection(position, home) * velocity.Magnitude();
        const float dx = home.x - position.x;
        const float dy = home.y - position.y;
        // Tested on the place before this step's move, with squared distances: 0.6 off on both
        // axes gives 0.72, under 1, and counts as caught.
        if (!isReturnedToThrower && dx * dx + dy * dy < kBoomerangCatchDistance * kBoomerangCatchDistance) {
            isReturnedToThrower = true;
        }
    }
    SetPosition({position.x + dt * velocity.x, position.y + dt * velocity.y, 0.0f});
}

Vector3 DefaultBoomerangProjectile::CasterPosWithOffset() const {
    const Vector3 thrower = Caster().Position();
    return {thrower.x + offsetWithCaster.x, thrower.y + offsetWithCaster.y, thrower.z};
}

Vector3 DefaultBoomerangProjectile::Position() const { return collider->WorldPosition(); }

float DefaultBoomerangProjectile::Rotation() const { return collider->WorldRotation(); }

void DefaultBoomerangProjectile::SetPosition(Vector3 newPosition) { body.SetPositionLoggingFailure(newPosition); }

void DefaultBoomerangProjectile::SetTrajectory(std::unique_ptr<Trajectory>) {
    ThrowTrajectoryNotSupported("DefaultBoomerangProjectile", "SetTrajectory");
}

std::shared_ptr<Projectile::Trajectory> DefaultBoomerangProjectile::GetTrajectory() const {
    ThrowTrajectoryNotSupported("DefaultBoomerangProjectile", "GetTrajectory");
}

void DefaultBoomerangProjectile::OnDestroy() {
    if (!body.Release(OwnerSkill().GetEnvironment())) return;
    PlayProjectileEffect(effectPool, destroyVfxPrefab, collider->WorldPosition());
}

void DefaultBoomerangProjectile::PlayImpactVfx(Vector3 atPosition) {
    PlayProjectileEffect(effectPool, impactVfxPrefab, atPosition);
}

}  // namespace skills
