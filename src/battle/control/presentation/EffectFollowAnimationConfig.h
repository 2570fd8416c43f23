#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Designer data on a fighter's model: what plays, per animation name, when
// one of its animations starts: effects and sounds, camera shakes and slow
// motions. Delays are animation frames at 30 per second.
class EffectFollowAnimationConfig final : public platform::engine::Component,
                                          public platform::engine::CopyableComponent {
public:
    // Which animation player the fighter has.
    enum class Mode : int32_t { SkeletalAnimation2D = 0, Animation3D = 1 };

    // A list of entries, never changed once made: the copies of a template
    // share the one read from it. Assigning a list makes a new one.
    template <class Config>
    class Entries {
    public:
        Entries() = default;
        explicit Entries(std::shared_ptr<const std::vector<Config>> shared) : list_(std::move(shared)) {}
        Entries& operator=(std::vector<Config> list) {
            list_ = std::make_shared<const std::vector<Config>>(std::move(list));
            return *this;
        }

        const std::vector<Config>& List() const {
            static const std::vector<Config> none;
            return list_ ? *list_ : none;
        }
        std::size_t size() const { return List().size(); }
        const Config& operator[](std::size_t index) const { return List()[index]; }
        auto begin() const { return List().begin(); }
        auto end() const { return List().end(); }

    private:
        std::shared_ptr<const std::vector<Config>> list_;
    };

    struct SoundAnimationConfig {
        std::string sfxPath;

        static const platform::json::FieldTable<SoundAnimationConfig>& JsonFields();
    };

    struct EffectConfig {
        int32_t frame = 0;
        std::string vfxPrefabPath;
        // Given for a fighter facing left; x is mirrored when it faces right.
        platform::engine::Vector3 vfxOffset{};
        // Drop the spawn position onto the ground below it.
        bool playOnGround = false;
        // Turn the effect by the side the killer stood on (a "Die" entry).
        bool deathFacingBackwardAttacker = false;

        static const platform::json::FieldTable<EffectConfig>& JsonFields();
    };

    struct AnimationConfig {
        std::string animationName;
        std::vector<EffectConfig> effectConfigs;
        // Played at once when the animation starts.
        std::vector<SoundAnimationConfig> soundConfigs;

        static const platform::json::FieldTable<AnimationConfig>& JsonFields();
    };

    struct CameraShakeConfig {
        int32_t frame = 0;
        platform::engine::Vector2 cameraFxStrength{};
        float cameraFxDuration = 0.0f;
        int32_t cameraFxVibrato = 0;
        float cameraFxSmoothness = 0.0f;
        float cameraFxRandomness = 0.0f;
        bool cameraFxUseRandomInitialAngel = false;
        platform::engine::Vector3 cameraFxRotation{};

        static const platform::json::FieldTable<CameraShakeConfig>& JsonFields();
    };

    struct SlowMotionConfig {
        int32_t frame = 0;
        // The game's time scale while it lasts; above 0 (the content check
        // reports anything else).
        float timeScale = 1.0f;
        // Its length in real seconds.
        float scaleDuration = 1.0f;

        static const platform::json::FieldTable<SlowMotionConfig>& JsonFields();
    };

    struct CameraAnimationConfig {
        std::string animationName;
        std::vector<CameraShakeConfig> cameraShakeConfigs;
        std::vector<SlowMotionConfig> slowMotionConfigs;

        static const platform::json::FieldTable<CameraAnimationConfig>& JsonFields();
    };

    // The first entry of the name, or null.
    const AnimationConfig* AnimationConfigNamed(const std::string& name) const;
    const CameraAnimationConfig* CameraAnimationConfigNamed(const std::string& name) const;
    // The first entry of the name; throws core::ArgumentError "Cannot find
    // animation config of name {name}" / "Cannot find camera animation config
    // of name {name}".
    const AnimationConfig& FindAnimationConfig(const std::string& name) const;
    const CameraAnimationConfig& FindCameraAnimationConfig(const std::string& name) const;

    // Whether the "Die" entry turns an effect by the killer's side.
    bool IsDeathFacingBackwardAttacker() const;

    // The names of the animations of the player animMode names, on this
    // object or its children, in their order; IndexOfAnimation throws
    // core::ArgumentError "Animation not existed: {name}" for a name it
    // does not have.
    std::vector<std::string> AnimationNames() const;
    int32_t IndexOfAnimation(const std::string& name) const;

    void CopyTo(platform::engine::SceneObject& copy) const override;

    Mode animMode = Mode::SkeletalAnimation2D;
    Entries<AnimationConfig> animationConfigs;
    // Kept with the component; nothing plays them.
    Entries<SoundAnimationConfig> soundAnimationConfigs;
    Entries<CameraAnimationConfig> cameraAnimationConfigs;
};

// The presentation components templates may name:
// EffectFollowAnimationConfig (fields "animMode", "animationConfigs",
// "soundAnimationConfigs", "cameraAnimationConfigs") and
// SoundEffectFollowCharacterState (field "soundEffectConfigs").
void RegisterPresentationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
