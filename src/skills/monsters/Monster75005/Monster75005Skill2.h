#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75005 {

enum class SlashDirection : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, UpRight = 10, DownRight = 11 };

// Moves an effect object from where it stands along a direction over a
// travel time, its progress given by a curve, then runs its end action once.
class MoveHeroShadow {
public:
    // direction is a unit vector. The object may go away meanwhile.
    MoveHeroShadow(platform::engine::SceneObject& heroShadow, Vector3 direction, float travelDistance,
                   float travelDuration, av::KeyframeCurve animationCurve, std::function<void()> onFinish);

    void Update(float dt);
    bool Finished() const { return finish; }
    Vector3 StartPos() const { return startPos; }
    Vector3 EndPos() const { return endPos; }

private:
    platform::engine::ObjectHandle heroShadow;
    float travelDuration;
    av::KeyframeCurve animationCurve;
    std::function<void()> onFinish;
    bool finish = false;
    float elapsed = 0.0f;
    Vector3 startPos;
    Vector3 endPos;
    Vector3 distance;
};

// Monster 75005's shadow slashes: slashes drawn from the candidate shapes
// cross a box in front of the monster one after the other, each a shadow
// effect flying from outside the box through its centre to the far side.
class Monster75005Skill2 : public DefaultMeleeSkill {
public:
    struct Slash {
        bool disable = false;
        // A SlashDirection name, or empty (as Right).
        std::string direction;
        // Half-width of the angle range, degrees.
        int32_t amplitudeInAngles = 0;
        float duration = 0.0f;
        // The effect turns its up along its way.
        bool rorateTowardVelocity = false;

        // The angle range [low, high) in degrees the slash is drawn in.
        std::array<int32_t, 2> ShowAnglesInDegree() const;
        // None for a text that names no direction.
        std::optional<SlashDirection> SlashDirectionEnum() const;

        static const platform::json::FieldTable<Slash>& JsonFields();
    };

    struct Info {
        float slashStartAt = 0.0f;
        int32_t numberOfSlash = 0;
        float intervalBetweenSlash = 0.0f;
        bool randomlyFlipSlash = false;
        std::vector<Slash> slashes;
        float slashDuration = 0.0f;
        av::KeyframeCurve slashCurve;
        float delayOfSlashDamageFrame = 0.0f;
        // Upper bound (exclusive) of the extra steps back of a slash's start.
        int32_t slashPositionRandomFactorMultiplier = 0;
        float slashPositionRandomFactorUnit = 0.0f;
        bool firstSlashStartFromCasterPosition = false;
        float playRecoveryAnimationAtFrame = 0.0f;
        int32_t orderOfDashExtraDamageFrame = 0;
        int32_t orderOfSlashDamageFrame = 0;
        Vector2 slashPivotOffset{};

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Shared by the slashes of one cast: how many right-leaning slashes
    // have been mirrored in turn.
    struct SlashFlipController {
        int32_t count = 0;
    };

    // Left x, right x, top y, bottom y.
    using Boundary = std::array<float, 4>;

    // One slash: idle until its time, then waits for its effect, then moves
    // it across the box.
    class SlashLogic {
    public:
        SlashLogic(Monster75005Skill2& skill, float frame, Slash config, std::unique_ptr<EventFrame> vfxEventFrame,
                   Vector2 centerOffset, bool useCasterPositionAsStartPosition);

        void Update(float dt);
        void OnVfxPlayed(EventFrame& fromEventFrame, platform::engine::SceneObject& vfx);

        const Boundary& OriginalBoundary() const { return originalBoundary; }
        const MoveHeroShadow* Mover() const { return mhs.get(); }
        // The way the slash was drawn to go; zero before its effect played.
        Vector3 Direction() const { return direction; }
        // The copy of the slash effect this slash put on the timeline; none
        // before its time.
        EventFrame* PlayedFrame() const { return playedFrame; }

    private:
        Vector3 Centre() const;
        bool MirrorDrawn();

        Monster75005Skill2& skill;
        float frame;
        Slash config;
        std::unique_ptr<EventFrame> vfxEventFrame;
        EventFrame* playedFrame = nullptr;
        Vector2 centerOffset;
        float viewPortResize = 1.0f;
        bool useCasterPositionAsStartPosition;
        std::unique_ptr<MoveHeroShadow> mhs;
        bool inited = false;
        Vector3 centre{};
        Boundary boundary{};
        Boundary originalBoundary{};
        Vector3 direction{};
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75005Skill2(const Dependencies& dependencies);
    ~Monster75005Skill2() override;

    // --- Overrides, in slot order ---
    // Damage frames are kept in order, the last is the slash box, and all go
    // on; the marked effect frame is the slash's effect; the rest go on.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast, then numberOfSlash slashes drawn from the shapes.
    void OnCast(skills::Character& caster) override;
    // The melee update, then every slash.
    void OnUpdate(float dt) override;
    // The melee handling, then every slash hears the effect.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    const Info& GetInfo() const { return info; }
    const std::vector<std::unique_ptr<SlashLogic>>& SlashLogics() const { return slashLogics; }

private:
    Info info;
    const EventFrame* slashDamageFrame = nullptr;
    std::unique_ptr<EventFrame> slashVfxFrame;
    std::vector<const EventFrame*> damageFrames;
    std::vector<std::unique_ptr<SlashLogic>> slashLogics;
    SlashFlipController sfc;
    int32_t facingDirection = -1;
};

}  // namespace skills::Monster75005
