#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/json/JsonFwd.h"

namespace core {
class Entity;
}
namespace platform::engine {
class ComponentRegistry;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine

namespace battle {

// The scripted flight of a dropped memory shard, played by game time at 30
// frames a second from the frame it is added: the appear effect at the
// start; the shard eased to the destination, turning toward the hero; its
// flight into the hero's chest joint, where an anchor grows while the hero
// is shackled; shake and scale of the shard; hit and hit-loop effects; two
// camera zooms on the hero's joints; the hero's animation slowed; the
// anchor gone and the hero idle again; slow motion; camera shakes and
// sounds, each at its frame; onEnd once when endAtFrame has passed. The
// variants differ only in the joints they aim at.
class EaseMove : public platform::engine::Component {
public:
    static constexpr float kFramesPerSecond = 30.0f;

    struct ShakeCameraData {
        int32_t startFrame = 0;
        float strength = 0.3f;
        float duration = 0.3f;
        int32_t vibrato = 10;
        float smoothness = 0.1f;
        float randomness = 90.0f;
        bool randomInitialAngle = true;
        platform::engine::Vector3 rotation{};
        int32_t configId = 0;

        static const platform::json::FieldTable<ShakeCameraData>& JsonFields();
    };

    struct SoundFx {
        int32_t startFrame = 0;
        std::string clip;
        float volume = 1.0f;

        static const platform::json::FieldTable<SoundFx>& JsonFields();
    };

    // What the flight template tunes. Frames count 30 a second.
    struct Tuning {
        int32_t slowMotionStartFrame = 0;
        int32_t slowMotionDurationInFrames = 0;
        float slowMotionTimeScale = 1.0f;
        int32_t moveTowardCornerDurationInFrames = 20;
        float lookatSpeed = 10.0f;
        std::string progressFuncName = "EaseOutQuad";
        std::string xAxisFuncName = "Linear";
        std::string yAxisFuncName = "Linear";
        int32_t moveTowardTargetStartFrame = 30;
        int32_t moveTowardTargetDurationInFrames = 10;
        int32_t shakeStartFrame = 20;
        int32_t shakeDurationInFrames = 10;
        float shake_decay = 0.002f;
        float shake_intensity = 0.05f;
        int32_t scaleStartFrame = 20;
        int32_t scaleDurationInFrames = 10;
        float scaleTo = 1.0f;
        int32_t hitVfxPlayAtFrame = 40;
        int32_t hitVfxLoopPlayAtFrame = 40;
        int32_t camZoom1AtFrame = 30;
        float camZoom1EaseInDuration = 0.2f;
        float camZoom1HoldDuration = 0.3f;
        float camZoom1Zoom = 1.0f;
        float camZoom1EndDuration = 0.2f;
        float camZoom2EaseInDuration = 0.2f;
        float camZoom2HoldDuration = 0.3f;
        float camZoom2Zoom = 1.0f;
        int32_t stopAnimationAtFrame = 40;
        int32_t stopAnimationTransitionDurationInFrames = 5;
        float bodyShardScaleFrom = 0.0f;
        float bodyShardScaleTo = 1.0f;
        int32_t bodyShardScaleDurationInFrames = 10;
        int32_t anchorDisappearAtFrame = 70;
        int32_t endAtFrame = 80;
        std::vector<ShakeCameraData> shakeCameraDatas;
        std::vector<SoundFx> soundFxs;
        // Only the drop's destination reads it.
        platform::engine::Vector3 destinationCenterOffset{3.0f, 2.0f, 0.0f};

        static const platform::json::FieldTable<Tuning>& JsonFields();
    };

    // What the flight asks of the battle around it.
    struct Hooks {
        // An effect template of the effect path table by number; null when
        // there is none.
        std::function<std::shared_ptr<const platform::engine::SceneTemplate>(int32_t effectPathIndex)> loadEffect;
        // Slows game time to the scale, and gives it back.
        std::function<void(float timeScale)> beginSlowMotion;
        std::function<void()> endSlowMotion;
        std::function<void(const SoundFx& sound)> playSound;
    };

    Tuning tuning;
    Hooks hooks;
    // The hero's model, the shard, and the effects the drop loaded.
    platform::engine::ObjectHandle target;
    platform::engine::ObjectHandle shard;
    std::shared_ptr<const platform::engine::SceneTemplate> appearVfx, hitVfx, anchor;
    platform::engine::Vector3 startPosition{};
    platform::engine::Vector3 destination{};
    core::Entity* cameraEntity = nullptr;
    std::function<void()> onEnd;

    // The joints the variant aims at: the chest, and the two the camera
    // zooms on.
    virtual std::string_view ChestJoint() const { return "spine02_joint"; }
    virtual std::string_view ZoomJoint1() const { return "spine01_joint"; }
    virtual std::string_view ZoomJoint2() const { return "R_eye"; }

    // Plays the flight again from its first frame (the developers' replay):
    // the anchor and the hit loop go, the shard's first child shows again,
    // the hero's animation runs at its speed, slow motion is given back.
    // onEnd, once run, is not run again.
    void Replay();

    // The frames of game time played so far.
    float Frame() const { return elapsed * kFramesPerSecond; }
    bool Ended() const { return ended; }
    bool InSlowMotion() const { return slowMotionOn; }
    // Where the shard is along its first move at a frame: the eased point
    // between start and destination, each axis by its own function.
    static platform::engine::Vector3 CornerPoint(const Tuning& tuning, platform::engine::Vector3 start,
                                                 platform::engine::Vector3 destination, float frame);

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    platform::engine::SceneObject* Hero() const;
    platform::engine::Vector3 JointPosition(std::string_view joint) const;
    platform::engine::SceneObject* Spawn(const std::shared_ptr<const platform::engine::SceneTemplate>& effect,
                                         platform::engine::Vector3 position, platform::engine::SceneObject* parent = nullptr);
    void Step(float frame);
    void MoveShard(float frame);
    void RunTimedEvents(float previous, float frame);
    void Zoom(float amount, float seconds);
    void SetHeroAnimationSpeed(float speed);
    void PlayHeroClip(std::string_view clip);
    void StopSlowMotion();
    void End();

    float elapsed = 0.0f;
    bool started = false;
    bool ended = false;
    bool slowMotionOn = false;
    bool arrived = false;
    platform::engine::Vector3 arrivalStart{};
    platform::engine::ObjectHandle anchorObject, hitLoopObject;
    std::vector<bool> shakesPlayed, soundsPlayed;
};

class EaseMoveChar2 final : public EaseMove {
public:
    std::string_view ChestJoint() const override { return "Chest_M"; }
    std::string_view ZoomJoint1() const override { return "Hip_R"; }
    std::string_view ZoomJoint2() const override { return "Eye"; }
};

class EaseMoveChar3 final : public EaseMove {
public:
    std::string_view ChestJoint() const override { return "MemoryShardAnchor"; }
    std::string_view ZoomJoint1() const override { return "Hip_R"; }
    std::string_view ZoomJoint2() const override { return "Eye"; }
};

// "EaseMove" with its "tuning" object, as the flight template carries it.
void RegisterEaseMoveComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
