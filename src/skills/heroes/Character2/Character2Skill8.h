#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/assembly/KrelWaitForSeconds.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/SkillUtils.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Character2 {

// Shows a ghost effect beside a target, on a side drawn at random, and keeps
// it at that side of the target as the target moves. Holds the target by id:
// a target that has left the battle is no longer followed.
class VfxFollowTarget {
public:
    // One battle draw for the side. The environment outlives the follower.
    VfxFollowTarget(skills::Environment& environment, const Character& target, platform::engine::SceneObject& vfx,
                    Vector2 vfxOffset, float maxSpeed, float maxAcceleration);
    virtual ~VfxFollowTarget() = default;

    virtual void Update(float dt) {}
    // Where the ghost stands.
    virtual Vector3 Position() const { return previousPos; }
    // The way the ghost faces, as a unit vector along x.
    Vector3 Velocity() const;

    Direction FacingDirection() const { return facingDirection; }
    void Stop() { stop = true; }
    bool IsStopped() const { return stop; }
    float MaxSpeed() const { return maxSpeed; }
    float MaxAcceleration() const { return maxAcceleration; }

protected:
    // The target's position; none once it has left the battle.
    std::optional<Vector3> TargetPosition() const;
    // The ghost's object; none once it has gone.
    platform::engine::SceneObject* Vfx() const { return vfx.Get(); }

    skills::Environment& environment;
    float maxSpeed;
    float maxAcceleration;
    int32_t targetId;
    platform::engine::ObjectHandle vfx;
    Vector2 vfxOffset;
    float elapsed = 0.0f;
    bool stop = false;
    Direction facingDirection = Direction::Left;
    Vector3 previousPos;
};

// The ghost follower the skill makes: it glides to its place beside the
// target within T seconds, and starts the glide over whenever the target
// turns the way it has to go.
class VfxFollowTarget2 final : public VfxFollowTarget {
public:
    // Seconds of one glide.
    static constexpr float T = 0.5f;

    // ignoreYAxis keeps the ghost on the ground.
    VfxFollowTarget2(skills::Environment& environment, const Character& target, platform::engine::SceneObject& vfx,
                     Vector2 vfxOffset, float maxSpeed, float maxAcceleration, bool ignoreYAxis);

    // Nothing once stopped.
    void Update(float dt) override;
    Vector3 Position() const override { return previousPos; }

private:
    Vector2 previousDirection{};
    float t = 0.0f;
    bool ignoreYAxis;
};

// Hero 2's ghost strike. For a set time, every interval the skill picks
// enemies near the hero (the hero itself when there are none); beside each
// a ghost shows, glides after it and, a fixed delay later, strikes where it
// stands. The configured damage frame and ghost effect frame are templates:
// neither plays as configured.
class Character2Skill8 final : public DefaultMeleeSkill {
public:
    // The tunables, from the configuration's extras; absent keys read 0,
    // false or empty.
    struct Info {
        float duration = 0.0f;
        // Seconds between waves; 0 or less gives one wave.
        float interval = 0.0f;
        float delayFromGhostAnimationStartToDamageDealing = 0.0f;
        // "Nearest" or "Random".
        std::string autoFindTargetMode;
        int32_t numberOfTarget = 0;
        // Half the side of the square searched around the hero.
        float radiusToFindTarget = 0.0f;
        float delayBetweenTargetAttack = 0.0f;
        // x: distance to the target's side; y: height.
        Vector2 ghostVfxOffset{};
        // Carried to the followers, whose glide does not use them.
        float maxSpeed = 0.0f;
        float maxAcceleration = 0.0f;
        bool ghostWillIgnoreYAxis = false;

        // Fails with core::ArgumentError unless the mode is "Nearest" or
        // "Random" (case-sensitive).
        AutoFindTargetMode ShowAutoFindTargetMode() const;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info or name no
    // search mode.
    explicit Character2Skill8(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The ghost effect frame is kept as the ghosts' template; a damage frame
    // schedules the waves.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The waves, then the skill's timeline, then the ghosts.
    void Update(float dt) override;
    // A strike lands where its ghost stands; a strike whose ghost never
    // showed is logged and deals nothing.
    void OnProjectileCreated(Projectile& projectile) override;
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    void WaitThenInvoke(float waitTime, std::function<void(const EventFrame&)> callback, const EventFrame& obj);
    bool IsEventFrameGhostVfx(const EventFrame& ef) const;
    // One wave: the targets of this moment, each with a ghost and a strike.
    void FindTargetsPosThenCreateExtraFrames(const EventFrame& eventFrame);
    // The targets of this moment, at most numberOfTarget.
    std::vector<skills::Character*> FindTargetsPosition();
    std::unique_ptr<EventFrame> CloneOriginalGhostVfxFrame(float frame) const;
    static std::unique_ptr<EventFrame> CloneOriginalDamageFrame(const EventFrame& originalDamageFrame, float frame);

    const Info& SkillInfo() const { return info; }
    std::size_t WaveCount() const { return waits.size(); }
    const std::vector<std::unique_ptr<VfxFollowTarget>>& VfxFollowTargets() const { return vfxFollowTargets; }
    // The target of a ghost or strike clone; none for any other frame.
    std::optional<int32_t> TargetOf(const EventFrame& ef) const;

private:
    Info info;
    AutoFindTargetMode autoFindTargetMode = AutoFindTargetMode::Nearest;
    std::unique_ptr<EventFrame> originalGhostVfxFrame;
    // The configured damage frames the waves copy.
    std::vector<std::unique_ptr<EventFrame>> originalDamageFrames;
    std::vector<KrelWaitForSeconds> waits;
    // By entity id.
    std::map<const EventFrame*, int32_t> targetByEventFrame;
    std::vector<std::unique_ptr<VfxFollowTarget>> vfxFollowTargets;
    std::map<const EventFrame*, const EventFrame*> vfxEventFrameByDamageEventFrame;
    std::map<const EventFrame*, VfxFollowTarget*> vfxFollowTargetByVfxEventFrame;
    bool reportedMissingGhost = false;
};

}  // namespace skills::Character2
