#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "skills/heroes/Character1Skill6WeaponCopy.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/WeaponVfxInfo.h"

namespace skills {

// The tunables of the second weapon-copy skill (frames at 30 a second).
class Character1Skill6Version2Info {
public:
    std::vector<WeaponVfxInfo2> weaponVfxInfos;
    // From the caster to the point the copies fly into, for a caster
    // facing left.
    Vector2 centerOffset{};
    float radius = 1.0f;
    // At least one copy is made.
    int32_t count = 0;
    // Opening of the arc of spawn points, in degrees.
    float angle = 0.0f;
    int32_t intervalInFrames = 0;
    int32_t appearFrame = 0;
    int32_t scaleDurationInFrames = 0;
    Vector3 scaleFrom{};
    int32_t standbyDurationInFrames = 0;
    int32_t flyDurationInFrame = 0;
    Vector3 scaleTo{1.0f, 1.0f, 1.0f};

    // Every field copied, with a new list of new effect entries.
    std::unique_ptr<Character1Skill6Version2Info> Clone() const;

    float IntervalInSeconds() const { return Seconds(intervalInFrames); }
    float AppearSeconds() const { return Seconds(appearFrame); }
    float ScaleStartTime() const { return Seconds(appearFrame); }
    float ScaleDurationInSeconds() const { return Seconds(scaleDurationInFrames); }
    float StandbyDurationInSeconds() const { return Seconds(standbyDurationInFrames); }
    float FlyDurationInSeconds() const { return Seconds(flyDurationInFrame); }
    // When the flight starts.
    float FlyTime() const { return AppearSeconds() + ScaleDurationInSeconds() + StandbyDurationInSeconds(); }

    static const platform::json::FieldTable<Character1Skill6Version2Info>& JsonFields();

private:
    static float Seconds(int32_t frames) { return static_cast<float>(frames) / 30.0f; }
};

// Hero 1's weapon copies that appear one by one, in random order, on an arc
// around a point near the hero and fly into that point. The copies move with
// the skill's update; everything else is the melee skill's.
class Character1Skill6Version2 : public DefaultMeleeSkill {
public:
    // One flying copy: it appears, grows, waits, then flies straight to the
    // centre and is given back.
    class Tracker {
    public:
        static constexpr float ROTATION_DURATION_IN_SECONDS = 0.05f;

        // The environment outlives the tracker; the weapon part may be
        // none (the copy then carries no mesh).
        Tracker(skills::Environment& environment, WeaponVfxInfo2 weaponVfxInfo,
                std::unique_ptr<Character1Skill6Version2Info> projectileMovementInfo, Vector2 casterPos,
                int32_t casterFacingDirection, Vector2 spawnPos, Vector2 centerPos,
                platform::engine::SceneObject* weapon);

        // Nothing once finished.
        void Update(float dt);
        // Requests the effect; the copy is built when it is delivered.
        void SpawnVfx();
        // Ends the copy early: its effect back to the pool, its objects gone.
        void Release();

        bool Spawned() const { return spawned; }
        bool IsFlying() const { return isFlying; }
        bool IsFinish() const { return isFinish; }
        Vector2 SpawnPos() const { return spawnPos; }
        const Character1Skill6Version2Info& ProjectileMovementInfo() const { return *projectileMovementInfo; }
        const character1_skill6::WeaponCopyObjects& Objects() const { return objects; }

    private:
        void OnVfxDelivered(platform::engine::SceneObject& vfx);

        skills::Environment& environment;
        WeaponVfxInfo2 weaponVfxInfo;
        std::unique_ptr<Character1Skill6Version2Info> projectileMovementInfo;
        Vector2 casterPos;
        Vector2 spawnPos;
        Vector2 centerPos;
        platform::engine::ObjectHandle weapon;
        bool spawned = false;
        bool isFlying = false;
        character1_skill6::WeaponCopyObjects objects;
        Vector2 direction{};
        float distance = 0.0f;
        float elapsedFlying = 0.0f;
        bool isFinish = false;
        float speed = 0.0f;
        float elapsed = 0.0f;
        character1_skill6::CopyGrowth growth;
        // Expires with the tracker, so a late delivery is dropped.
        std::shared_ptr<const int> alive = std::make_shared<const int>(0);
    };

    explicit Character1Skill6Version2(const Dependencies& dependencies);

    // --- Overrides ---
    // The melee update; on the first pass the copies are planned, then every
    // copy moves.
    void OnUpdate(float dt) override;
    // Copies still out are given back.
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;

    // `count` points at `radius` from the centre along the rays, in ray
    // order.
    static std::vector<Vector2> GenerateSpawnPos(Vector2 center, float radius, int32_t count, float angle);
    // `count` unit rays (at least one) spanning `angle` degrees symmetrically
    // about straight up, from the left side to the right.
    static std::vector<Vector2> GenerateNormalizedRays(int32_t count, float angle);

    const Character1Skill6Version2Info& Info() const { return info; }
    const std::vector<std::unique_ptr<Tracker>>& Trackers() const { return trackers; }

private:
    void PlanCopies();
    void ReleaseTrackers();

    Character1Skill6Version2Info info;
    float elapsed = 0.0f;
    std::vector<std::unique_ptr<Tracker>> trackers;
};

}  // namespace skills
