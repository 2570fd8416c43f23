#pragma once

#include <memory>
#include <span>
#include <vector>

#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/projectiles/ProjectileBody.h"

namespace skills {

// Starts at rest and falls under constant gravity, hitting whatever it
// touches; it never ends by itself, only when destroyed.
class DefaultFallingProjectile final : public Projectile {
public:
    // gravity: units per second squared along y (negative falls). The
    // caster is not kept.
    DefaultFallingProjectile(Skill& skill, Collision& collision, std::shared_ptr<Collider> collider,
                             ProjectileTargetFilterParams targetFilterParams, Character& caster, core::Entity* entity,
                             std::shared_ptr<const ObjectTemplate> destroyVfxPrefab, float gravity,
                             EffectPool* effectPool);

    std::shared_ptr<Collider> GetCollider() override { return collider; }
    void PickInterestedOnesFrom(std::span<Character* const> collidedCharacters,
                                std::vector<Character*>& result) override {
        result.assign(collidedCharacters.begin(), collidedCharacters.end());
    }
    void UpdateTrajectory(float dt) override;
    bool IsFinish() const override { return destroyed; }
    void OnDestroy() override;
    Vector3 Position() const override;
    Vector3 Velocity() const override { return velocity; }
    float Rotation() const override;
    void SetVelocity(Vector3 value) override { velocity = value; }
    // A failure is logged; the place may then be stale.
    void SetPosition(Vector3 newPosition) override;
    // Not supported on falling projectiles.
    void SetTrajectory(std::unique_ptr<Trajectory> newTrajectory) override;
    std::shared_ptr<Trajectory> GetTrajectory() const override;

private:
    std::shared_ptr<Collider> collider;
    ProjectileBody body;
    std::shared_ptr<const ObjectTemplate> destroyVfxPrefab;
    EffectPool* effectPool;
    bool destroyed = false;
    Vector3 velocity;
    Vector3 a;
};

}  // namespace skills
