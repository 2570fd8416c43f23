#pragma once

#include <memory>
#include <span>
#include <vector>

#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/projectiles/ProjectileBody.h"

namespace skills {

// Flies out along initialVelocity, slowing to a stop at half its time to
// live, then homes back, ever faster, to where it left its thrower (the
// thrower's current place plus the launch offset) and ends there. Each enemy
// is hit at most numberOfHit times, intervalBetweenHit apart on its clock.
// A time to live of 0 or less ends it at its first step.
class DefaultBoomerangProjectile final : public Projectile {
public:
    DefaultBoomerangProjectile(Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
                               ProjectileTargetFilterParams targetFilterParams, float ttl, core::Entity* entity,
                               std::shared_ptr<const ObjectTemplate> destroyVfxPrefab,
                               std::shared_ptr<const ObjectTemplate> impactVfxPrefab, Vector2 initialVelocity,
                               EffectPool* effectPool, float delayHandleObjectCollision);

    std::shared_ptr<Collider> GetCollider() override { return collider; }
    void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                std::vector<Character*>& result) override {
        filter.TakeAction(elapsed, collidedCharacters, result);
    }
    void UpdateTrajectory(float dt) override;
    bool IsFinish() const override { return isReturnedToThrower; }
    void OnDestroy() override;
    Vector3 Position() const override;
    Vector3 Velocity() const override { return {velocity.x, velocity.y, 0.0f}; }
    float Rotation() const override;
    void SetVelocity(Vector3 value) override { velocity = {value.x, value.y}; }
    // A failure is logged; the place may then be stale.
    void SetPosition(Vector3 newPosition) override;
    // Not supported on boomerangs.
    void SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) override;
    std::shared_ptr<Trajectory> GetTrajectory() const override;

    // Where the boomerang flies home to.
    Vector3 CasterPosWithOffset() const;
    Vector2 OffsetWithCaster() const { return offsetWithCaster; }
    // At the place, or at the collider without one; unturned.
    void PlayImpactVfx(Vector3 atPosition);

private:
    std::shared_ptr<Collider> collider;
    float ttl;
    ProjectileBody body;
    std::shared_ptr<const ObjectTemplate> destroyVfxPrefab;
    std::shared_ptr<const ObjectTemplate> impactVfxPrefab;
    Vector2 initialVelocity;
    EffectPool* effectPool;
    // Never above ttl.
    float elapsed = 0.0f;
    Vector2 velocity;
    MeleeProjectile::HitIntervalAndHitCountFilter filter;
    bool isReturnedToThrower = false;
    float lastEasingValue = 0.0f;
    Vector2 offsetWithCaster;
};

}  // namespace skills
