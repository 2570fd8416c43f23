#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"
#include "skills/monsters/AnimationSpeedWindow.h"
#include "skills/monsters/PoisonAreaMelee.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4001 {

// Monster 4001's bomb: thrown on a jump arc toward a random enemy, it turns
// into a bouncing ball at its first ground contact; after maxBounce ground
// contacts, or on touching anything but the ground, it stops, waits its
// fuse, explodes and leaves a poison area. Only the first bomb to stop
// explodes in a cast. The caster's particles are off while bombs fly, and
// its clip plays at another speed inside a window; both are put back
// however the skill ends. The first damage frame is the explosion, the
// second the poison hitbox, the first effect frame the poison effect; later
// damage frames are the bombs.
class Monster4001Skill1 : public DefaultRangerSkill {
public:
    // The poison area.
    using CustomMelee = PoisonAreaMelee;

    struct Phase1 {
        // The arcs of the shortest and the longest throw.
        JumpTrajectoryConfig minTrajectory;
        JumpTrajectoryConfig maxTrajectory;
        // Added to the distance to the target.
        float offsetDistance = 0.0f;

        static const platform::json::FieldTable<Phase1>& JsonFields();
    };

    struct Phase2 {
        // Kept in the text; no step reads it.
        std::vector<JumpTrajectoryConfig> trajectories;
        // The bounce after the first ground contact.
        BallTrajectoryConfig ballTrajectory;
        // Ground contacts the ball bounces on.
        int32_t maxBounce = 0;

        static const platform::json::FieldTable<Phase2>& JsonFields();
    };

    // With the window of the animation speed.
    struct SkillInfo : AnimationSpeedWindowInfo {
        Phase1 phase1;
        Phase2 phase2;
        // Seconds between stopping and exploding; 0 never explodes.
        float explodingDelay = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The radius of the square the target is picked in.
    static constexpr float kTargetSearchRadius = 777.0f;
    // The name of the ground's obstacle.
    static constexpr const char* kGroundName = "bottom";
    // Ground contacts this soon after a bounce are one contact.
    static constexpr float kHitGroundCooldown = 0.1f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4001Skill1(const Dependencies& dependencies);
    ~Monster4001Skill1() override;
    // See DefaultSkill; the restart reads the extras of the next cast's
    // record; the poison area's companion is released and restarted with
    // the skill.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    // Keeps the explosion, the poison hitbox and the poison effect; other
    // frames (the bombs) go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, the poison area's, with every clip at the normal
    // speed.
    void OnCast(skills::Character& caster) override;
    // The ranged finish, then the poison area's; the particles and the clip
    // speed back.
    void OnFinish(skills::Character& caster) override;
    // In place of the ranged handling: a ground contact bounces (until
    // maxBounce), any other contact stops the bomb for its fuse. Ignored once
    // a bomb stopped and just after a bounce.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // The ranged interruption, then the poison area's; the particles and the
    // clip speed back.
    void Interrupt() override;
    // The ranged update, the poison area's; the fuse; the clip window; the
    // particle timer.
    void OnUpdate(float dt) override;
    bool ShouldPlayBeHitVfx() override { return false; }
    // A bomb, while none has stopped, takes the arc to the distance measured
    // now; the particles go off for the channelling duration.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // The explosion at the bomb's place, on the next update.
    void SpawnExplode(Vector3 pos);
    // The poison area at the bomb's x, on the caster's spawn ground.
    void SpawnPoison(Vector3 pos);
    bool IsOutOfBounce() const { return phase2BounceIndex >= info.phase2.maxBounce; }
    // The 2D distance to a random enemy (the caster itself with none), plus
    // the offset, kept within the two arcs' distances.
    float GetDistanceToTarget();
    JumpTrajectoryConfig GetTrajectory(float distance) const;

    const SkillInfo& Info() const { return info; }
    const CustomMelee& MeleeSkill() const { return *meleeSkill; }
    int32_t BounceIndex() const { return phase2BounceIndex; }
    bool IsExploded() const { return isExploded; }
    // Seconds left of the fuse.
    float DelayExplode() const { return delayExplode; }

private:
    void Explode();
    void RestoreCaster();

    SkillInfo info;
    std::unique_ptr<EventFrame> explodingFrame;
    std::unique_ptr<EventFrame> poisonFrame;
    std::unique_ptr<EventFrame> poisonFxFrame;
    float currentDirection = -1.0f;
    float startDirection = -1.0f;
    int32_t phase2BounceIndex = 0;
    float hitGroundCd = 0.0f;
    bool isExploded = false;
    std::weak_ptr<Projectile> explodedProjectile;
    float delayExplode = 0.0f;
    std::unique_ptr<CustomMelee> meleeSkill;
    float delayTurnOnParticles = 0.0f;
    bool particlesOff = false;
    AnimationSpeedWindow adjustAnimSpd;
};

}  // namespace skills::Monster4001
