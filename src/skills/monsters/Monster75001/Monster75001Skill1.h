#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75001 {

// Holds a shard where it was made for a while, then flies it in a straight
// line at the velocity it was last given. Made for every shard.
class DelayedTrajectory final : public Projectile::Trajectory {
public:
    DelayedTrajectory(float delayDuration, Vector3 startPosition)
        : delayDuration(delayDuration), startPosition(startPosition) {}

    Direction AdjustCharacterFacingDirectionParam(Direction currentDirection, Direction) override {
        return currentDirection;
    }
    Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition, Vector3) override {
        return currentCharacterPosition;
    }
    // At startPosition while the delay lasts; then one velocity step from
    // where it was last put (the projectile's own step is overwritten).
    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    void SetVelocity(Vector2 value) { velocity = value; }
    Vector2 Velocity() const { return velocity; }

private:
    float delayDuration;
    Vector3 startPosition;
    float elapsed = 0.0f;
    Vector2 velocity;
    Vector3 previousPosition;
};

// Monster 75001's homing shards: each shard hovers where it was made (the
// first three for their own times, later ones not at all), aiming at the
// enemy nearest when it was made, then flies at it in a straight line.
class Monster75001Skill1 : public DefaultRangerSkill {
public:
    struct Info {
        // Seconds the first, second and third shard of a cast hover.
        float floatingDuration1 = 0.0f;
        float floatingDuration2 = 0.0f;
        float floatingDuration3 = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // How far ahead of the caster a shard without a target aims.
    static constexpr float kDefaultAimDistance = 5.0f;

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75001Skill1(const Dependencies& dependencies);
    // See DefaultSkill; the restart reads the extras of the next cast's
    // record.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    // The ranged cast; the default aim point ahead of the caster.
    void OnCast(skills::Character& caster) override;
    // The ranged update, then every shard still hovering aims again.
    void OnUpdate(float dt) override;
    // The caster's position plus the frame's spawn offset, not mirrored.
    Vector3 OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame& ef, Vector3 currentPosition) override;
    // The shard hovers for its time and is tracked.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // The body point of the fighter's view, or the default aim point when
    // it has no entity or no view.
    Vector3 TargetBodypartPosition(int32_t targetId) const;

    const Info& GetInfo() const { return info; }
    // The velocity a tracked shard flies at now; none for another projectile.
    std::optional<Vector2> TrackedVelocity(const Projectile& projectile) const;

private:
    // One shard while it hovers.
    struct Tracker {
        std::weak_ptr<Projectile> projectile;
        float duration = 0.0f;
        DelayedTrajectory* delayedTrajectory = nullptr;
        platform::engine::ObjectHandle go;
        float speed = 0.0f;
        // The entity id of the nearest enemy at creation.
        std::optional<int32_t> nearestTarget;
        Vector3 projectilePos;
        float elapsed = 0.0f;
    };

    // While the shard hovers: its time goes on, and it aims again.
    void Track(Tracker& tracker, float dt);
    // The shard's velocity toward its aim point at its speed, and its view
    // turned so that its up points back along it.
    void Aim(Tracker& tracker);

    Info info;
    int32_t projectileCount = 0;
    // In blocks ended skills' lists left: a new fighter's skill starts
    // with none.
    platform::memory::ObjectList<Tracker> trackers;
    Vector3 defaultTargetPosition;
};

}  // namespace skills::Monster75001
