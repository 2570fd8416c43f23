#pragma once

#include <cstdint>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/ShotTrajectory.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace core {
class EntityWorld;
}
namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Ancient {

// A relic's executioner: its shots home in on the enemy nearest to where
// they are made, turning at most a set angle per step; in the arena its hits
// carry an instant death for a target below the relic's health threshold.
class Ancient7012Skill : public DefaultRangerSkill {
public:
    struct SkillInfo {
        // The homing speed and the steering it may add per step.
        float speed = 0.0f;
        float maxSteeringForce = 0.0f;
        // Divides the steering; 0 or less counts as 1.
        float mass = 0.0f;
        // The most the wanted direction may lie from the current one, in
        // degrees.
        float angleThreshold = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Steers a shot toward its target's body: each step the wanted velocity
    // (toward the target at full speed, turned to at most angleThreshold
    // from the current velocity) pulls the current one by at most the
    // steering force over the mass, up to the speed; the shot moves by it
    // on top of its own flight. A target that left the battle is flown at
    // where it was last seen.
    class Seeker final : public ShotTrajectory {
    public:
        Seeker(core::EntityWorld& entities, int32_t targetId, const SkillInfo& info,
               platform::engine::ObjectHandle projectileObject);

        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        // The target's body centre now; where it was last seen once it is
        // gone.
        Vector3 TargetBodyPosition();
        // One step of steering toward the wanted velocity (dt is not used:
        // the change is per step).
        void UpdateVelocity(float dt, Vector3 desired);

        int32_t TargetId() const { return targetId; }
        Vector3 CurVelocity() const { return curVelocity; }
        Vector3 LastTargetPosition() const { return lastTargetPosition; }

    private:
        core::EntityWorld& entities;
        int32_t targetId;
        float maxSpeed;
        float maxForce;
        float mass;
        float angleThreshold;
        Vector3 lastTargetPosition;
        Vector3 curVelocity;
        // The shot's own object, turned along its flight when it carries a
        // particle rotation.
        platform::engine::ObjectHandle projectileObject;
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Ancient7012Skill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // In the arena the hit also carries an instant death (rate 1, the
    // relic's health threshold).
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // The shot homes in on the nearest enemy within 99 of it; with none it
    // keeps its own flight.
    void SetTrajectory(Projectile& projectile, core::Entity& entity);

    const SkillInfo& Info() const { return info; }

private:
    SkillInfo info;
};

}  // namespace skills::Ancient
