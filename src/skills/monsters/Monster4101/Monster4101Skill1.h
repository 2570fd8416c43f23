#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"
#include "skills/monsters/PoisonAreaMelee.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4101 {

// Monster 4101's poison bombs: a volley of bombs on jump arcs toward an
// enemy, one per configured arc, all in the same tick; every bomb that
// touches an obstacle leaves one poison area there. The caster's particles
// are off while bombs fly, and back on however the skill ends.
class Monster4101Skill1 : public DefaultRangerSkill {
public:
    // One poison area.
    using CustomMelee = PoisonAreaMelee;

    struct Trajectory {
        // The arcs of the shortest and the longest throw.
        JumpTrajectoryConfig minConfig;
        JumpTrajectoryConfig maxConfig;
        // Added to the distance to the target.
        float offsetDistance = 0.0f;
        // The spread of throw distances around the aimed one, and how many
        // evenly spaced candidates it has.
        float amplitude = 0.0f;
        int32_t density = 1;

        static const platform::json::FieldTable<Trajectory>& JsonFields();
    };

    struct SkillInfo {
        // One bomb of a volley each, taken in turn.
        std::vector<Trajectory> trajectories;
        // Kept in the text; no step reads it.
        float explodingDelay = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The radius of the square the target is picked in.
    static constexpr float kTargetSearchRadius = 777.0f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4101Skill1(const Dependencies& dependencies);
    ~Monster4101Skill1() override;

    // --- Overrides, in slot order ---
    // Keeps the first damage frame as the poison hitbox, the second as the
    // bomb (its spawn x is the launch offset) and the first effect frame as
    // the poison effect; none of them fires by itself. Other frames go to
    // the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, then the volley.
    void OnCast(skills::Character& caster) override;
    // The ranged finish, then every poison area ends (its hitboxes too), then
    // the particles on.
    void OnFinish(skills::Character& caster) override;
    // The ranged handling, then a bomb's first obstacle leaves its area.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // The default handling; ended bombs are forgotten once gone.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    // The ranged interruption, then every poison area's, then the particles
    // on.
    void Interrupt() override;
    // The ranged update, every poison area's, then the particle timer.
    void OnUpdate(float dt) override;
    bool ShouldPlayBeHitVfx() override { return false; }
    // The k-th bomb takes the arc of entry k (in turn) to the distance
    // measured now; the first bomb while the particles are on turns them off
    // for the channelling duration.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // One ranged copy of the bomb frame per entry, at the bomb's time.
    void SpawnBullet();
    const Trajectory& GetTrajectory(int32_t count) const;
    // The 2D distance to a random enemy (the caster itself with none), plus
    // the offset, less the launch offset; spread on its grid (one draw),
    // kept within the two arcs' distances.
    float GetDistanceToTarget(const Trajectory& trajectory);
    // A new area at (pos.x, the caster's spawn y), cast on the caster.
    void SpawnPoison(Vector2 pos);

    const SkillInfo& Info() const { return info; }
    const std::vector<std::unique_ptr<CustomMelee>>& MeleeSkills() const { return meleeSkills; }
    int32_t TrajectoryCount() const { return trajectoryCount; }
    float DelayTurnOnParticles() const { return delayTurnOnParticles; }

private:
    bool HasExploded(const Projectile& projectile) const;
    void TurnParticlesBackOn();

    const Dependencies& dependencies;
    SkillInfo info;
    std::unique_ptr<EventFrame> poisonFrame;
    std::unique_ptr<EventFrame> bulletFrame;
    std::unique_ptr<EventFrame> poisonFxFrame;
    float relativeLauchPosX = 0.0f;
    std::vector<std::unique_ptr<CustomMelee>> meleeSkills;
    // The bombs that left their area, until they are gone.
    std::vector<std::weak_ptr<const Projectile>> explodedProjectiles;
    int32_t trajectoryCount = 0;
    float delayTurnOnParticles = 0.0f;
    bool particlesOff = false;
};

}  // namespace skills::Monster4101
