#pragma once

#include <memory>
#include <span>

#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4100 {

// Monster 4100's leap: after a wait it jumps a distance measured to a random
// enemy, and its first hit frees a shackled target; its animation plays at
// another speed inside a window of the skill's clock.
class Monster4100Skill3 : public DefaultMeleeSkill {
public:
    // With the window of the animation speed.
    struct SkillInfo : AnimationSpeedWindowInfo {
        // The range of the leap's distance.
        float minRange = 0.0f;
        float maxRange = 0.0f;
        // Seconds from the cast to the leap; 0 never leaps.
        float jumpTime = 0.0f;
        // Added to the distance to the enemy.
        float jumpDistanceOffset = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // The radius of the square the leap's enemy is picked in.
    static constexpr float kTargetSearchRadius = 777.0f;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4100Skill3(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The first jump frame is kept for the leap, set to jumpTime; other
    // frames go to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast with every clip at the normal speed; the wait starts.
    void OnCast(skills::Character& caster) override;
    // The melee finish, then every clip at the normal speed.
    void OnFinish(skills::Character& caster) override;
    // The default first hits, then a shackle on the first target is removed.
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    // The melee interruption, then every clip at the normal speed.
    void Interrupt() override;
    // The melee update; the wait counts down to the leap; then the window.
    void OnUpdate(float dt) override;

    // The leap's distance, then its frame onto the timeline (it fires on the
    // next update).
    void Activate();
    // One draw in [minRange, maxRange] first (never used: the search always
    // answers), then the enemy's x distance along the facing plus the offset,
    // kept within the range (minRange when the range is upside down).
    float GetDistance();

    const SkillInfo& Info() const { return info; }

private:
    void RestoreAnimationSpeed();

    SkillInfo info;
    std::unique_ptr<EventFrame> jumpFrame;
    // Seconds left of the wait.
    float interval = 0.0f;
    AnimationSpeedWindow adjustAnimSpd;
};

}  // namespace skills::Monster4100
