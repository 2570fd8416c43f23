#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/JsonFwd.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/heroes/ShotTrajectory.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills {
class BattleRandom;
}

namespace skills::Character3 {

// Skill 7: volleys of orbs that wander inside a rectangle around where they
// start, steering at random, now and then changing their mind, and pulled
// back toward one of three anchors when they leave it; each orb grows from a
// start to an end scale. Every ranged damage frame becomes projectileCount
// timed copies (one volley), and a volley's hits keep only the status
// effect at the volley's position. The skill carries a melee part that makes
// the hitboxes of its melee damage frames (once, on the part's own
// timeline), takes their hits and its third trigger, and keeps only the
// third status effect of each of its hits.
class Character3Skill7 : public DefaultRangerSkill {
public:
    enum class LaunchingDirection : int32_t { Random = 0, Palm = 1 };
    enum class InitVelocity : int32_t { Random = 0, Left = 1, Right = 2 };

    struct Info {
        float circleRadius = 0.0f;
        float turnChance = 0.0f;
        float mass = 0.0f;
        Vector2 rectSize{};
        float maxSpeed = 0.0f;
        float maxSteeringForce = 0.0f;
        int32_t projectileCount = 0;
        int32_t launchingIntervalInFrames = 0;
        // "Random", "Palm", or empty (Random); the key is spelt so.
        std::string lauchingDirection;
        float initVelocityMagnitude = 0.0f;
        float openAngleInDegree = 0.0f;
        Vector3 scaleFrom{};
        Vector3 scaleTo{};
        float scaleDuration = 0.0f;

        // Throws core::FormatError for a name of no LaunchingDirection.
        LaunchingDirection ShowLaunchingDirection() const;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // The melee part: keeps only the third status effect of each of its
    // hits, from that record on.
    class MeleeSkill : public DefaultMeleeSkill {
    public:
        static constexpr std::size_t kKeptModifierPosition = 2;

        explicit MeleeSkill(const Dependencies& dependencies);
        void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

    private:
        FrameOrderedModifierSelection selection;
    };

    // Scales one object from `from` to `to` over `duration` seconds.
    class ScaleOverTime {
    public:
        ScaleOverTime(Vector3 from, Vector3 to, float duration, platform::engine::SceneObject& go)
            : from(from), to(to), duration(duration), go(go.Handle()) {}

        void Update(float dt);

    private:
        Vector3 from;
        Vector3 to;
        float duration;
        platform::engine::ObjectHandle go;
        float elapsed = 0.0f;
    };

    // The steering of one orb.
    class TetherWandering final : public ShotTrajectory {
    public:
        TetherWandering(platform::engine::SceneObject& transform, InitVelocity initVelocityMode, float circleRadius,
                        float turnChance, float mass, float maxSpeed, float maxForce, float width, float height,
                        float initVelocityMagnitude, float openAngleInDegree, BattleRandom& draws);

        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        Vector2 GetRandomWanderForce();
        Vector2 GetWanderForce();
        bool IsOutsideRect(Vector2 pos) const;
        Vector3 Rect7h() const { return Corner(-1.0f, -1.0f); }
        Vector3 Rect10h() const { return Corner(-1.0f, 1.0f); }
        Vector3 Rect2h() const { return Corner(1.0f, 1.0f); }
        Vector3 Rect4h() const { return Corner(1.0f, -1.0f); }

        Vector2 Velocity() const { return velocity; }
        Vector2 WanderForce() const { return wanderForce; }
        Vector2 Target() const { return target; }
        Vector2 RectCenter() const { return rectCenter; }
        Vector2 PreviousPos() const { return previousPos; }
        const std::vector<Vector2>& Targets() const { return targets; }

    private:
        Vector3 Corner(float sx, float sy) const {
            return {rectCenter.x + sx * width / 2.0f, rectCenter.y + sy * height / 2.0f, 0.0f};
        }
        void Start(Projectile& projectile, Vector3 currentPosition);

        float circleRadius;
        float turnChance;
        float mass;
        float maxSpeed;
        float maxForce;
        float width;
        float height;
        platform::engine::ObjectHandle transform;
        InitVelocity initVelocityMode;
        float initVelocityMagnitude;
        float openAngleInDegree;
        BattleRandom& draws;
        Vector2 rectCenter{};
        Vector2 velocity{};
        Vector2 wanderForce{};
        Vector2 target{};
        float elapsed = 0.0f;
        Projectile* projectile = nullptr;
        Vector2 previousPos{};
        std::vector<Vector2> targets;
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character3Skill7(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    void AddEventTrigger(std::unique_ptr<EventTrigger> et) override;
    void AddEventFrame(std::unique_ptr<EventFrame> ef) override;
    void OnCast(skills::Character& caster) override;
    void OnFinish(skills::Character& caster) override;
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    void Update(float dt) override;
    void Interrupt() override;
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }

    const Info& GetInfo() const { return info; }
    MeleeSkill& Dms() { return *dms; }
    // The copies of each ranged damage frame, by volley.
    const std::vector<std::vector<const EventFrame*>>& ExtraFrames() const { return extraFrames; }
    // The position of the last volley holding the frame; -1 when none does.
    int32_t VolleyIndexOf(const EventFrame& ef) const;
    std::size_t ScaleAnimationCount() const { return sots.size(); }

private:
    static bool IsMeleeDamage(const EventFrame& ef);

    Info info;
    // The ranged damage frames handed over, kept while the skill lives:
    // their copies are what fires, but whoever built a frame may still
    // refer to it.
    std::vector<std::unique_ptr<EventFrame>> originalEventFrames;
    std::unique_ptr<MeleeSkill> dms;
    int32_t eventTriggerCount = 0;
    std::vector<std::vector<const EventFrame*>> extraFrames;
    std::vector<ScaleOverTime> sots;
    FrameOrderedModifierSelection selection;
};

}  // namespace skills::Character3
