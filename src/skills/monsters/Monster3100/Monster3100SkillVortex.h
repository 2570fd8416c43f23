#pragma once

#include <map>
#include <memory>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster3100 {

// Monster 3100's vortex: shots released at their times spiral out around
// the point where the monster stood when each was made, turning the way the
// monster faced at the cast (mirrored for a monster facing left). They
// survive obstacles and show no hit or impact effects.
class Monster3100SkillVortex : public DefaultRangerSkill {
public:
    struct ProjectileConfig {
        // Seconds of the skill's clock.
        float activateTime = 0.0f;
        // The start offset from the monster.
        Vector2 offsetPos;
        // Degrees.
        float initialAngle = 0.0f;
        float initialRadius = 0.0f;
        // Degrees a second.
        float circularSpeed = 0.0f;
        // Units a second.
        float radiusSpeed = 0.0f;

        static const platform::json::FieldTable<ProjectileConfig>& JsonFields();
    };

    struct SkillInfo {
        std::vector<ProjectileConfig> projectiles;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster3100SkillVortex(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // A damage frame is the shots' template; other frames go to the ranged
    // skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast; the facing is kept; then one shot per configuration.
    void OnCast(skills::Character& caster) override;
    // The default handling; the shot's configuration is dropped.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
    bool ShouldPlayBeHitVfx() override { return false; }
    bool ShouldPlayImpactVfx() override { return false; }
    // A configured shot takes its spiral round the monster's position now.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    void SpawnProjectile(const ProjectileConfig& config);
    SpiralTrajectoryConfig GenerateTrajectoryConfig(const ProjectileConfig& config) const;

    float StartDirection() const { return startDirection; }
    std::size_t PendingConfigurations() const { return projectileConfigs.size(); }

private:
    SkillInfo skillInfo;
    std::unique_ptr<EventFrame> damageFrame;
    std::map<const EventFrame*, ProjectileConfig> projectileConfigs;
    float startDirection = 1.0f;
};

}  // namespace skills::Monster3100
