#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/json/JsonFwd.h"
#include "skills/engine/Environment.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace battle {
class MovementComponent;
}

namespace skills {

// Hero 1's dash and shadow slashes: a dash that, when it connects, cuts
// straight to an uppercut and a jump with the hero held in the air; then
// shadows of the hero streak across the screen along random directions
// through a point near the hero, each followed by a hit; then a recovery
// animation. The camera stops following the hero vertically in between.
// Whatever way the cast ends, the camera follows vertically again and the
// hero's gravity is back.
class Character1Skill8 : public DefaultMeleeSkill {
public:
    // Where a slash travels, counter-clockwise from the positive x axis.
    enum class SlashDirection : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, UpRight = 10, DownRight = 11 };

    // One slash shape the skill draws from.
    class Slash {
    public:
        // Never chosen.
        bool disable = false;
        // A SlashDirection name, or empty (as Right).
        std::string direction;
        int32_t amplitudeInAngles = 0;
        // Set to the skill's slashDuration at the cast.
        float duration = 0.0f;
        std::string animationName;
        bool rorateTowardVelocity = false;
        // The weight of the slash in the draw.
        int32_t valueForRandom = 0;

        // [low, high] in integer degrees around the direction.
        std::array<int32_t, 2> ShowAnglesInDegree() const;
        // None for an empty name; core::ArgumentError for an unknown one.
        std::optional<SlashDirection> SlashDirectionEnum() const;

        static const platform::json::FieldTable<Slash>& JsonFields();
    };

    // The skill's tunables; times are seconds of the skill's clock.
    class Info {
    public:
        float slashStartAt = 0.0f;
        int32_t numberOfSlash = 0;
        float intervalBetweenSlash = 0.0f;
        float whenDashHitFastForwardToFrame = 0.0f;
        // Carried into every slash; the slash motion does not use it.
        bool randomlyFlipSlash = false;
        int32_t startupFrameOfUppercutAnimation = 0;
        float playRecoveryAnimationAtFrame = 0.0f;
        std::vector<Slash> slashes;
        // 1-based positions among the configured damage frames.
        int32_t orderOfDashExtraDamageFrame = 0;
        // From the hero's body to the slashes' centre, for a hero facing
        // right.
        Vector2 slashPivotOffset{};
        float slashDuration = 0.0f;
        // Elapsed fraction of a slash to travelled fraction.
        av::KeyframeCurve slashCurve;
        // The fraction of the screen, about its centre, a slash must leave.
        float viewPortResize = 0.0f;
        int32_t orderOfSlashDamageFrame = 0;
        float delayOfSlashDamageFrame = 0.0f;
        float stopCameraFromTrackingAt = 0.0f;
        float resumeCameraToTrackingAt = 0.0f;
        std::string behitVfxPath;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Alternates 0, 1, 0, 1, ... across the slashes of one cast.
    class SlashFlipController {
    public:
        int32_t FlipValue() { return count++ % 2; }

    private:
        int32_t count = 0;
    };

    // Moves one shadow effect from its start to its end over its duration,
    // its trail child left at the start so the trail stretches behind it.
    class MoveHeroShadow {
    public:
        // The name of the trail child of the shadow effect.
        static constexpr const char* kTrailChildName = "1.skill08_trail_2";

        MoveHeroShadow(platform::engine::SceneObject& heroShadow, Vector2 velocity, float travelDistance,
                       float travelDuration, const av::KeyframeCurve& animationCurve, std::function<void()> onFinish);

        void Update(float dt);

        bool Finish() const { return finish; }
        Vector2 StartPos() const { return startPos; }
        Vector2 EndPos() const { return endPos; }

    private:
        platform::engine::ObjectHandle heroShadow;
        float travelDuration;
        // The skill's, which outlives the mover.
        const av::KeyframeCurve& animationCurve;
        std::function<void()> onFinish;
        bool finish = false;
        float elapsed = 0.0f;
        Vector2 startPos{};
        Vector2 endPos{};
        float distanceOnX = 0.0f;
        float distanceOnY = 0.0f;
        platform::engine::ObjectHandle slashTransform;
        Vector3 slashTransformOriginalPos{};
    };

    // One slash: its effect is asked for at its start time, placed and set
    // moving when it plays, and its hit follows after a delay.
    class SlashLogic {
    public:
        SlashLogic(float frame, Slash config, std::unique_ptr<EventFrame> vfxEventFrame, Character1Skill8& skill,
                   Vector2 centerOffset, float viewPortResize, float delayOfSlashDamageFrame,
                   const EventFrame& slashDamageFrame);

        void Update(float dt);
        // Acts only for its own effect frame.
        void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx);

        bool Inited() const { return inited; }
        bool IsDamageFrameDeal() const { return isDamageFrameDeal; }
        const MoveHeroShadow* Mover() const { return mhs.get(); }
        // The angle drawn when the effect played.
        int32_t AngleInDegrees() const { return angle; }
        const ViewPortBoundary& Boundary() const { return boundary; }

    private:
        Vector2 Center() const;

        float frame;
        Slash config;
        std::unique_ptr<EventFrame> vfxEventFrame;
        // The copy once it is on the timeline, to recognise it.
        const EventFrame* vfxEventFrameOnTimeline = nullptr;
        Character1Skill8& skill;
        Vector2 centerOffset;
        float viewPortResize;
        float delayOfSlashDamageFrame;
        const EventFrame& slashDamageFrame;
        std::unique_ptr<MoveHeroShadow> mhs;
        bool inited = false;
        ViewPortBoundary boundary;
        ViewPortBoundary originalBoundary;
        float delayElapsed = 0.0f;
        bool isDamageFrameDeal = false;
        int32_t angle = 0;
    };

    // The start S and end E of a slash through c along the unit direction d
    // across the screen `full`: S is the first of c - 0.5 i d (i < 100)
    // outside the screen, E the first of c + 0.5 j d (j < 100) at least
    // half the screen's width from S and outside `shrunk`; the 100th point
    // when none is.
    static std::array<Vector2, 2> SlashEnds(Vector2 c, Vector2 d, const ViewPortBoundary& full,
                                            const ViewPortBoundary& shrunk);

    // Fails with core::ArgumentError for a slash whose direction name is
    // unknown.
    explicit Character1Skill8(const Dependencies& dependencies);
    // A cast that goes with its battle, unfinished, gives the camera's
    // vertical tracking and the hero's gravity back while they are still
    // there.
    ~Character1Skill8() override;

    // --- Overrides, in slot order ---
    void AddEventFrame(std::unique_ptr<EventFrame> ef) override;
    void OnCast(skills::Character& caster) override;
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    bool IgnoreMinSpeedOnAirForDashes() const override { return true; }
    void Jump(EventFrame& ef) override;
    void OnUpdate(float dt) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) override;
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    void OnDeath(skills::Character* attacker) override;

    // Puts the frame on the timeline as the default skill does.
    void BaseAddEventFrame(std::unique_ptr<EventFrame> ef);
    // A slash's hit: recorded, then on the timeline.
    void AddExtraSlashFrame(std::unique_ptr<EventFrame> ef);

    const Info& GetInfo() const { return info; }
    const std::vector<std::unique_ptr<SlashLogic>>& SlashLogics() const { return slashLogics; }
    bool AdjustUppercutDamageFrame() const { return adjustUppercutDamageFrame; }
    bool IsMovementStopped() const { return isMovementStopped; }
    bool IsCameraStopped() const { return isCameraStopped; }
    const std::vector<const EventFrame*>& ExtraSlashFrames() const { return extraSlashFrames; }

private:
    // A held frame back onto the timeline at time 0; nothing for none or
    // one already there.
    void ReleaseHeldFrame(const EventFrame* frame);
    bool IsExtraSlashFrame(const EventFrame& ef) const;
    // Gravity and vertical camera tracking back, once.
    void RestoreCasterAndCamera();
    // Whether the battle camera still has a target to track.
    bool IsCameraTracking() const;
    battle::MovementComponent* CasterMovement() const;

    Info info;
    const EventFrame* dashDamageFrame = nullptr;
    const EventFrame* dashExtraDamageFrame = nullptr;
    const EventFrame* uppercutDamageFrame = nullptr;
    const EventFrame* slashDamageFrame = nullptr;
    bool adjustUppercutDamageFrame = false;
    const EventFrame* slashVfxFrame = nullptr;
    const EventFrame* dashImpactVfxFrame = nullptr;
    std::vector<std::unique_ptr<SlashLogic>> slashLogics;
    bool isRecoveryAnimationPlayed = false;
    FrameOrderedModifierSelection selection;
    const EventFrame* dashEventFrame = nullptr;
    const EventFrame* jumpEventFrame = nullptr;
    std::vector<const EventFrame*> damageFrames;
    std::vector<const EventFrame*> extraSlashFrames;
    bool isCameraStopped = false;
    bool isCameraResume = false;
    bool isSlashFrameAdded = false;
    bool camShakeAdjusted = false;
    bool isMovementStopped = false;
    // Taken at the cast: the caster may be going when the skill does.
    std::optional<int32_t> casterId;
    // The frames held off the timeline until the skill puts them there.
    std::vector<std::unique_ptr<EventFrame>> heldFrames;
    SlashFlipController flipController;
};

}  // namespace skills
