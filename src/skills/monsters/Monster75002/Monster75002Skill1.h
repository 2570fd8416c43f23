#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "helpers/BezierSpline.h"
#include "helpers/SplineWalker.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75002 {

// Which point of a fighter's view the drain aims at.
enum class TargetBodypart : int32_t { Head = 0, Body = 1, Feet = 2 };

// Walks the caster up to a target: accelerates toward it while farther than
// the offset, up to its top speed, facing it, until it is within the offset.
class OffsetFollowTarget {
public:
    OffsetFollowTarget(float maxSpeed, float maxAcceleration, int32_t target, skills::Character& caster,
                       Environment& environment, float approachingOffset, bool approachingOnXAxisOnly);

    // Nothing once stopped or reached, or when the target is gone.
    void Update(float dt);
    bool DestinationReached() const { return destinationReached; }
    void Stop() { stop = true; }
    Vector3 Velocity() const { return velocity; }

private:
    float maxSpeed;
    float maxAcceleration;
    int32_t target;
    skills::Character& caster;
    Environment& environment;
    float approachingOffset;
    bool approachingOnXAxisOnly;
    float elapsed = 0.0f;
    bool stop = false;
    Vector3 velocity{};
    bool destinationReached = false;
};

// One soul flying from the victim to the beam along a quadratic curve; the
// effect object goes back to its pool when it arrives.
class PathFollower {
public:
    // The object must be live; it is handed back at the end. The
    // environment outlives the follower.
    PathFollower(platform::engine::SceneObject& go, std::vector<Vector3> controlPoints, float travelDuration,
                 Environment& environment);

    void Update(float dt);
    // The walker's progress has reached 1.
    bool IsFinish() const { return sw->ShowProgress() >= 1.0f; }
    // A soul still on its way goes back to its pool at once.
    void Stop();

private:
    platform::engine::ObjectHandle go;
    helpers::BezierSpline spline;
    std::unique_ptr<helpers::SplineWalker> sw;
    Environment& environment;
    bool returned = false;
};

// Monster 75002's life drain: it walks up to the nearest enemy, binds it
// with a beam and drains it in hits at a set interval while souls fly from
// the victim to it; the drain breaks when the victim gets out of reach or
// dies, and the beam retracts.
class Monster75002Skill1 : public DefaultMeleeSkill {
public:
    struct Info {
        float approachingMaxSpeed = 0.0f;
        float approachingAcceleration = 0.0f;
        float approachingOffsetRadius = 0.0f;
        bool approachingOnXAxisOnly = false;
        float drainingRadius = 0.0f;
        float damageInterval = 0.0f;
        // From the beam's origin, for a caster facing right.
        Vector2 vfxMiddleControlPointOffset{};
        int32_t vfxLineCount = 0;
        float startupVfxSpeedMultiplier = 0.0f;
        float recoveryVfxSpeedMultiplier = 0.0f;
        int32_t soulCount = 0;
        float soulSpawnInterval = 0.0f;
        float soulTravelDuration = 0.0f;
        float drainStartAt = 0.0f;
        // "Head", "Body" or "Feet".
        std::string targetBodypart = "Head";
        bool playBeHitVfx = false;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    static constexpr const char* Skill1Startup = "Skill1_startup";
    static constexpr const char* Skill1Active = "Skill1_active";
    static constexpr const char* Skill1Recovery = "Skill1_recovery";
    static constexpr const char* Run = "Run";

    // Fails with core::ArgumentError when the extras are no Info or name no
    // body part.
    explicit Monster75002Skill1(const Dependencies& dependencies);
    ~Monster75002Skill1() override;

    // The body part named by the text; none for another text.
    static std::optional<TargetBodypart> ParseTargetBodypart(const std::string& name);

    // --- Overrides, in slot order ---
    // The marked beam, the marked soul and the first damage frame are held;
    // the rest go to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast; the nearest enemy becomes the target and the approach
    // starts. Without one the skill ends at once.
    void OnCast(skills::Character& caster) override;
    // The melee finish; souls still flying and the beam go back to their
    // pools.
    void OnFinish(skills::Character& caster) override;
    // The melee interruption; souls still flying and the beam go back to
    // their pools.
    void Interrupt() override;
    // The first started object carrying the beam marker is the beam.
    void OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) override;
    bool IsFinish() const override { return !target.has_value() || isFinish; }
    bool IsChannelingFinish() const override { return isFinish; }
    // The melee update, then souls, approach, phases and beam.
    void OnUpdate(float dt) override;

    // The target's point of the configured part; see the class rules.
    Vector3 TargetBodypartPosition();
    // The startup animation, once.
    void StartDrainingTarget();

    const Info& GetInfo() const { return info; }
    std::optional<int32_t> Target() const { return target; }
    bool IsTargetReached() const { return isTargetReached; }
    bool IsActive() const { return activeAnimationPlayed; }
    bool IsRecovering() const { return recoveryAnimationPlayed; }
    std::size_t SoulCount() const { return pathFollowers.size(); }
    platform::engine::SceneObject* Beam() const { return soulDrainVfx.Get(); }
    int32_t DrainHits() const { return drainHits; }

private:
    // The beam curve's point k of vfxLineCount, from `from` to the beam.
    Vector3 BeamPoint(Vector3 from, int32_t k) const;
    // The line shows points first .. last (1-based, inclusive).
    void ShowBeamPoints(Vector3 from, int32_t first, int32_t last);
    Vector3 MiddleControlPoint(Vector3 beamPosition) const;
    void SpawnSoul();
    void DealDrainHit();
    void ReturnBeam();
    void ReturnEffects();
    bool TargetIsAlive() const;

    Info info;
    TargetBodypart bodypart;
    std::unique_ptr<EventFrame> vfxEventFrame;
    std::unique_ptr<EventFrame> soulVfxEventFrame;
    std::unique_ptr<EventFrame> damageFrame;
    std::optional<int32_t> target;
    Vector3 lastPositionOfTarget{};
    std::unique_ptr<OffsetFollowTarget> oft;
    bool isTargetReached = false;
    float runAnimationDuration = 0.0f;
    float runAnimationElapsed = 0.0f;
    float startupAnimationDuration = 0.0f;
    float activeAnimationDuration = 0.0f;
    float recoveryAnimationDuration = 0.0f;
    float startupElapsed = 0.0f;
    float activeElapsed = 0.0f;
    float recoveryElapsed = 0.0f;
    bool startupAnimationPlayed = false;
    bool activeAnimationPlayed = false;
    bool recoveryAnimationPlayed = false;
    float damageIntervalElapsed = 0.0f;
    bool isFinish = false;
    platform::engine::ObjectHandle soulDrainVfx;
    bool beamReturned = false;
    std::vector<std::unique_ptr<PathFollower>> pathFollowers;
    float soulSpawnElapsed = 0.0f;
    float drainStartAtElapsed = 0.0f;
    bool drainPlayed = false;
    int32_t drainHits = 0;
};

}  // namespace skills::Monster75002
