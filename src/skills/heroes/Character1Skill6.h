#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/routines/Routines.h"
#include "platform/json/JsonFwd.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/Character1Skill6WeaponCopy.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/heroes/ShotTrajectory.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/ProjectileMovementInfo.h"
#include "skills/kinds/WeaponVfxInfo.h"

namespace skills {

// The tunables of hero 1's first weapon-copy skill.
class Character1Skill6Info {
public:
    // Bounds of the random extra knockback distance.
    float knockbackValueFrom = 0.0f;
    float knockbackValueTo = 0.0f;
    // The effect riding on a copy, per weapon visual id.
    std::vector<WeaponVfxInfo> weaponVfxInfos;
    // One per copy; the first one's destination is where hits push to.
    std::vector<ProjectileMovementInfo> projectileMovementInfos;

    static const platform::json::FieldTable<Character1Skill6Info>& JsonFields();
};

// Hero 1's copies of the worn weapon appear beside the hero, grow, turn
// toward points ahead and fly there, moving once per rendered frame; its hits
// push their targets to the first copy's target point, each damage frame
// applying its own status effect; effects and hitboxes stay 2 units inside
// the map.
class Character1Skill6 : public DefaultMeleeSkill {
public:
    // How close to a map edge effects, hitboxes and destinations may come.
    static constexpr float kMapMargin = 2.0f;

    // Keeps a hitbox 2 units inside the map on x.
    class Character1Skill6Trajectory final : public ShotTrajectory {
    public:
        explicit Character1Skill6Trajectory(skills::Environment& environment) : environment(environment) {}

        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    private:
        skills::Environment& environment;
    };

    // One flying copy: it appears, grows, turns toward its target in
    // ROTATION_DURATION_IN_SECONDS, flies there and is given back.
    class Tracker {
    public:
        static constexpr float ROTATION_DURATION_IN_SECONDS = 0.05f;

        // The environment outlives the tracker; the weapon part may be
        // none (the copy then carries no mesh).
        Tracker(skills::Environment& environment, WeaponVfxInfo weaponVfxInfo, ProjectileMovementInfo projectileMovementInfo,
                Vector2 casterPos, int32_t casterFacingDirection, platform::engine::SceneObject* weapon);

        // Nothing once finished.
        void Update(float dt);
        // Requests the effect; the copy is built when it is delivered.
        void SpawnVfx();
        // Ends the copy early: its effect back to the pool, its objects gone.
        void Release();

        bool Spawned() const { return spawned; }
        bool IsRotating() const { return isRotating; }
        bool IsFlying() const { return isFlying; }
        bool IsFinish() const { return isFinish; }
        Vector2 Destination() const { return destination; }
        const character1_skill6::WeaponCopyObjects& Objects() const { return objects; }

    private:
        void OnVfxDelivered(platform::engine::SceneObject& vfx);
        // casterPos + offset mirrored for a right-facing caster, x kept 2
        // units inside the map.
        Vector2 PointFromCaster(Vector2 offset) const;

        skills::Environment& environment;
        WeaponVfxInfo weaponVfxInfo;
        ProjectileMovementInfo projectileMovementInfo;
        Vector2 casterPos;
        int32_t casterFacingDirection;
        platform::engine::ObjectHandle weapon;
        bool spawned = false;
        bool isRotating = false;
        bool isFlying = false;
        character1_skill6::WeaponCopyObjects objects;
        Vector2 destination{};
        Vector2 spawnPos{};
        float elapsedRotation = 0.0f;
        Vector2 direction{};
        float distance = 0.0f;
        float elapsedFlying = 0.0f;
        bool isFinish = false;
        float velocity = 0.0f;
        float elapsed = 0.0f;
        character1_skill6::CopyGrowth growth;
        // Expires with the tracker, so a late delivery is dropped.
        std::shared_ptr<const int> alive = std::make_shared<const int>(0);
    };

    // Fails with core::ArgumentError when the extras hold no movement entry.
    explicit Character1Skill6(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast, then the copies' routine, stopped with the scene.
    void OnCast(skills::Character& caster) override;
    // The melee update; the destination is taken in the first one, so the
    // first step's hits already push toward it.
    void OnUpdate(float dt) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    // Knockbacks push to the destination plus one extra drawn per hit; then
    // the frame's own status effect is kept.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void OnProjectileCreated(Projectile& projectile) override;
    // The effect moves so that its first child lies 2 units inside the map.
    void OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    // Copies still out are given back.
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;

    // Once per rendered frame until the skill finishes.
    core::Routine Loop();
    // One rendered frame of the copies: the first pass plans them (and
    // repeats, logged, while no effect entry matches the worn weapon).
    void OnLoop(float dt);

    const Character1Skill6Info& Info() const { return info; }
    Vector2 Destination() const { return destination; }
    const std::vector<std::unique_ptr<Tracker>>& Trackers() const { return trackers; }

private:
    // The caster's pose and the destination, once per cast.
    void TakeDestination();
    void ReleaseTrackers();

    Character1Skill6Info info;
    float elapsed = 0.0f;
    std::vector<std::unique_ptr<Tracker>> trackers;
    FrameOrderedModifierSelection selection;
    bool hasDestination = false;
    Vector2 casterPos{};
    int32_t casterFacing = -1;
    Vector2 destination{};
    bool missingWeaponVfxReported = false;
};

}  // namespace skills
