#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/monsters/Monster2000001/Monster2000001Skill1_1.h"

namespace skills {
class Environment;
}

namespace skills::Monster2000001 {

// Boss 2000001's dragging shots: the fans of the projectile-fan skill
// (without startup effects), whose shots stick where they meet a wall or the
// ground, and pull the fighters they hit along while those are shackled or
// stunned. An airborne fighter takes the first configured modifier of the
// hit, a grounded one the second.
class Monster2000001Skill1_2 : public Monster2000001Skill1_1 {
public:
    // A held-then-flying shot that drags the fighters it hit.
    class DragTrajectory final : public HoldInPlaceTrajectory {
    public:
        static constexpr float DEFAULT_DURATION = 0.15f;

        // The environment finds the dragged fighters; it outlives the
        // trajectory.
        DragTrajectory(float standbyTime, skills::Environment& environment)
            : HoldInPlaceTrajectory(standbyTime), environment(environment) {}

        // The hold, the stop, then every held fighter with a shackle or a
        // stun at the shot plus its body offset plus the shrinking pull;
        // a grounded one keeps its height.
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        // offset: from the shot to the fighter when it was hit.
        void AddTarget(int32_t targetId, Vector3 offset);
        void RemoveTarget(int32_t targetId);
        void Stop(Vector3 position);
        bool IsStopped() const { return isStopped; }
        // The fighter's position less its body position.
        static Vector3 GetTargetBodyOffset(const skills::Character& target);

        const std::vector<int32_t>& Targets() const { return targets; }
        float DragDuration() const { return dragDuration; }

    private:
        skills::Environment& environment;
        std::vector<int32_t> targets;
        Vector3 offset;
        float offsetLength = 0.0f;
        bool isStopped = false;
        Vector3 stopPos;
        float dragDuration = 0.0f;
    };

    explicit Monster2000001Skill1_2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Keeps the break effect frames; other marked effect frames are dropped.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The shot sticks: no more collisions, its drag stops there, and the
    // first time the break effects play there.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // The damage, then the shot's drag holds each hit fighter (taking it
    // from any other).
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The airborne or the grounded modifier of the hit.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
    void SetTrajectory(Projectile& projectile, float delay) override;

    // The drag of the shot; none for a shot without one.
    DragTrajectory* DragOf(const Projectile& projectile) const;
    // The drag that holds the fighter; none when none does.
    DragTrajectory* HolderOf(int32_t targetId) const;

private:
    std::vector<std::unique_ptr<EventFrame>> vfxBreakEventFrames;
    std::map<const Projectile*, std::weak_ptr<DragTrajectory>> trajectories;
    std::map<int32_t, std::weak_ptr<DragTrajectory>> shackledTargets;
    FrameOrderedModifierSelection modifierSelection;
};

}  // namespace skills::Monster2000001
