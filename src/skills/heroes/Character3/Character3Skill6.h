#pragma once

#include "platform/json/JsonFwd.h"
#include "skills/heroes/ShotTrajectory.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Character3 {

// Skill 6: its shots fly for a while, sliding along the map's side bounds
// instead of leaving the map, then stand still; neither hits nor obstacles
// end them, only their own lifetime.
class Character3Skill6 : public DefaultRangerSkill {
public:
    struct Character3Skill6Info {
        // Map units: how far inside a side bound a shot's centre is held.
        float sphereRadius = 0.0f;
        // Seconds a shot moves before it stands still.
        float flyDuration = 0.0f;

        static const platform::json::FieldTable<Character3Skill6Info>& JsonFields();
    };

    // Moves with the shot's own velocity, held inside [mostLeft, mostRight]
    // by its radius, until flyDuration; then keeps the last allowed place.
    class StandStillIfHitWallTrajectory final : public ShotTrajectory {
    public:
        StandStillIfHitWallTrajectory(float flyDuration, float mostLeft, float mostRight, float projectileRadius)
            : flyDuration(flyDuration), mostLeft(mostLeft), mostRight(mostRight), projectileRadius(projectileRadius) {}

        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        Vector3 PreviousPos() const { return previousPos; }

    private:
        float flyDuration;
        float mostLeft;
        float mostRight;
        float projectileRadius;
        float elapsed = 0.0f;
        Vector3 previousPos{};
    };

    // Fails with core::ArgumentError when the extras are no
    // Character3Skill6Info.
    explicit Character3Skill6(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    bool ShouldDestroyProjectileOnTargetHit() override { return false; }
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    const Character3Skill6Info& Info() const { return info; }

private:
    Character3Skill6Info info;
};

}  // namespace skills::Character3
