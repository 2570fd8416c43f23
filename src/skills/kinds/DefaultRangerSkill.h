#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "battle/ai/TimerAction.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledFamily.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/HitboxDebugShapes.h"
#include "skills/kinds/ImpactPosition2.h"

namespace battle {
class CubeShape;
}

namespace core {
class Entity;
}

namespace skills {

class RangerDamage;

// The standard skill that throws projectiles. A damage frame works out a
// launch point and a velocity per shot from its ranged damage (single shots,
// fans between two rays, fans around an aimed direction, full circles,
// falling shots at a scattered point, shots at the nearest enemy limited from
// straight down, shots at a locked target scattered over a rectangle's edge,
// shots crossing the map), waits on the skill's own timers, asks the entity
// factory for each shot's carrier and only then builds the shot. Offsets are
// authored for a caster facing left and mirrored for one facing right.
class DefaultRangerSkill : public DefaultSkill {
public:
    enum class CharacterPositionAndFacingDirection : int32_t { CastingMoment = 0, CurrentMoment = 1 };

    // One point halfway between the shot and each target's body box centre;
    // computed once, later calls answer the same points.
    class ImpactPositions {
    public:
        ImpactPositions(const Projectile& projectile, std::span<skills::Character* const> hitTargets,
                        const core::EntityWorld& entityWorld)
            : projectile(projectile), hitTargets(hitTargets), entityWorld(entityWorld) {}
        virtual ~ImpactPositions() = default;

        // A target that cannot be measured is logged and gets no point.
        virtual const std::vector<Vector3>& Show();
        // At a battle's load, on the battle's thread: the spare lists a hit
        // takes, with room, so that the fight's first hits do not grow them.
        static void PrepareForHits();

    private:
        // The centre of the target's body box; fails for a target without a
        // body.
        Vector3 BodyCenterOf(const skills::Character& target);

        const Projectile& projectile;
        std::span<skills::Character* const> hitTargets;
        const core::EntityWorld& entityWorld;
        // By target id; a shot hits a handful of targets, so flat lists from
        // the thread's spares, as a hit is measured at every contact.
        platform::memory::SpareList<std::pair<int32_t, Vector3>> cachedBodyCenters;
        platform::memory::SpareList<Vector3> positions;
        bool shouldRunLogic = true;
    };

    // One point per target on the edge of its body box toward the shot; the
    // melee kind's impact points.
    using ImpactPosition2 = skills::ImpactPosition2;

    // The dependencies outlive the skill.
    explicit DefaultRangerSkill(const Dependencies& dependencies);
    // See DefaultSkill.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    // Destroys the shots still in flight and ends their debug boxes.
    void OnFinish(skills::Character& caster) override;
    // The base each-hit step, the shot's impact effects, then the shot ends
    // unless it is a penetrating one.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // A touch may end the shot.
    bool ReactsToObstacleTouch(const Projectile&) const override { return true; }
    // Hands the effect objects back to the pool and destroys the shots.
    void Interrupt() override;
    // A failure is logged.
    void PlayVfx(EventFrame& ef) override;
    // Advances the launch timers, moves the caster-following effects, then
    // keeps each debug box on its shot and hands it to
    // OnUpdateGizmoDrawRequest.
    void OnUpdate(float dt) override;
    // A penetrating shot's later hits deal less: its reduction multiplier
    // raised to (hits - 1).
    float AdjustDamageEachTarget(float currentDamage, Projectile& projectile, skills::Character& hitTarget) override;
    battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                           Projectile& projectile) override;
    // Queues the frame's shots on the timers; answers no projectile (they
    // join the skill as they are created). A frame with an origin, spread or
    // anchor this kind cannot place is logged and launches nothing.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;

    // --- Hooks added here, in slot order ---
    // Every update, for each shot with a debug box (shots whose damage asks
    // for one), after the box moved onto the shot.
    virtual void OnUpdateGizmoDrawRequest(Projectile&, battle::CubeShape&) {}
    virtual void PlayAnimation();
    virtual bool ShouldDestroyProjectileOnTargetHit() { return true; }
    virtual bool ShouldDestroyProjectileOnObstacleHit() { return true; }
    virtual CharacterPositionAndFacingDirection SelectCharacterPositionAndFacingDirection() {
        return CharacterPositionAndFacingDirection::CurrentMoment;
    }
    virtual bool ShouldPlayBeHitVfx() { return true; }
    virtual bool ShouldPlayImpactVfx() { return true; }
    virtual void OnAfterVfxPlayed(EventFrame&, platform::engine::SceneObject&) {}
    virtual Vector3 OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame&, Vector3 currentPosition) {
        return currentPosition;
    }
    // The last step of a shot's creation.
    virtual void OnProjectileCreated(Projectile&, core::Entity&) {}
    virtual bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() { return true; }
    virtual bool UseCharacterFacingDirectionForCalculatingProjectileVelocity() { return true; }

    // --- Launching ---
    // The caster's current pose, or its pose at the cast, as the hook says.
    Vector3 CharacterPosition();
    int32_t CharacterFacingDirection();
    // The frame's scattered launch point: from the caster or the map centre,
    // plus the mirrored spawn offset, x picked on the frame's grid.
    Vector3 LaunchingPositionForFallingProjectile(EventFrame& ef);
    // The frame's scattered point, replacing the one it had.
    void KeepLaunchingPosition(const EventFrame& ef, Vector3 point);
    // Fails with std::out_of_range for a frame without one.
    Vector3 KeptLaunchingPosition(const EventFrame& ef) const;
    // One of xAxisDensity values spread evenly over xAxisAmplitude around
    // spawnX, one draw; a density below 1 counts as 1 and is logged.
    float Random(float spawnX, float xAxisAmplitude, int32_t xAxisDensity);
    // The frame's shots by its spread.
    void LaunchProjectilesBySpread(EventFrame& ef);
    void WaitThenLaunch(float waitTime, EventFrame& ef);
    void LaunchProjectilesWithSingleSpread(EventFrame& ef);
    void LaunchProjectilesWithMultipleSpread(EventFrame& ef);
    void LaunchProjectilesWith360Spread(EventFrame& ef);
    Vector2 GetProjectileSpawnAnchorPosition(const EventFrame& eventFrame);
    static bool UseCharacterFacingDirectionForProjectileSpawnPosition(const RangerDamage& damage);
    // Toward the nearest enemy at the damage's speed, kept within
    // MaxAngleFromDownVector of straight down toward the caster's facing.
    Vector2 VelocityTowardTargetWithMaxAngleRestriction(Vector3 projectilePosition, const RangerDamage& rd);
    Vector2 GetLockedTargetPosition(const RangerDamage& rd, int32_t characterFacingDirection);
    // A point on the rectangle's edge: one draw for the side, one on its
    // grid.
    Vector2 PickRandomPositionInRectPerimeter(float width, float height, int32_t widthDensity,
                                              int32_t heightDensity, Vector2 center);
    void DelayLaunchProjectile(EventFrame& ef, float delayLaunching, Vector3 projectilePosition, Vector2 velocity);
    void WaitThenInvoke(float waitTime, std::function<void()> actionToInvoke);
    void OnCreateProjectileSuccess(EventFrame& ef, core::Entity& entity, const ProjectileEntityFactory::Cookies& cookies);
    static void RotateGameObjectFollowingVelocity(core::Entity& entity, Vector2 velocity);

    // --- Effects and hits ---
    void PlayImpactVfx(Projectile& projectile, std::span<skills::Character* const> hitTargets);
    static float DamageMultiplierForEachTypeOfProjectile(const Projectile& projectile);

    // The scattered point of each damage frame seen so far, in the order
    // first seen.
    std::span<const std::pair<const EventFrame*, Vector3>> LaunchingPositionsForFallingProjectile() const {
        return launchingPositionForFallingProjectile;
    }
    Vector3 LastTargetPosition() const { return lastTargetPosition; }
    // The debug boxes of the shots, by shot.
    const HitboxDebugShapes& DebugShapes() const { return gizmosDrawRequestByProjectiles; }
    std::size_t PendingTimerCount() const { return timerActions.size(); }

private:
    const RangerDamage& RangerDamageOf(const EventFrame& ef) const;
    Vector3 MapCenter() const;
    // Runs a launch step; a frame it cannot place is logged.
    void LaunchLoggingFailure(const std::function<void()>& launch);
    // The shot's own copy of the jump flight, its distance set to reach the
    // target; facing becomes the side the target is on.
    ProjectileTrajectoryParams AdjustedJumpTrajectory(const RangerDamage& damage, int32_t& facing);
    void DestroyProjectiles();

    ProjectileEntityFactory* projectileEntityFactory;
    // A box for each shot whose damage shows its true debug shape.
    HitboxDebugShapes gizmosDrawRequestByProjectiles;
    // One entry per frame; a cast has a few damage frames, so a flat list in
    // blocks ended lists left.
    platform::memory::ObjectList<std::pair<const EventFrame*, Vector3>> launchingPositionForFallingProjectile;
    // An effect object of an effect frame and the life of its automatic
    // return it was obtained in, so that one the pool gave another owner
    // since is never handed back.
    struct ObtainedRangerVfx {
        platform::engine::ObjectHandle handle;
        int32_t lifeId = 0;
        bool hasLife = false;
    };

    // In blocks ended skills' lists left, as the next one.
    platform::memory::ObjectList<ObtainedRangerVfx> vfxs;
    Vector3 characterPosAtCasting;
    int32_t characterFacingDirectionAtCasting = -1;
    platform::memory::ObjectList<platform::engine::ObjectHandle> vfxsFollowCasterPosition;
    // A deque: an action may add timers while the walk holds the one it runs.
    // Its map and chunks take the memory an ended skill's left.
    std::deque<battle::TimerAction, platform::memory::SizeClassAllocator<battle::TimerAction>> timerActions;
    Vector3 lastTargetPosition;
};

}  // namespace skills
