/*
 * Builds two presentation components, one for animation effects and one for state sounds, from a
 * template's fields. The JsonFields tables tie data keys to struct members, and
 * RegisterPresentationComponents registers one builder per component name, which adds the
 * component and then reads its lists. The three animation lists go through stores that the builder
 * keeps between calls, so copies of a template share entries, while the state sounds are read into
 * each component separately. Effect paths are also handed to the lasting text store as their list
 * is read.
 */
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/TemplateFieldValues.h"
#include "platform/json/Mapper.h"
#include "platform/memory/SpareNames.h"

namespace battle {

namespace {

template <class T>
void ReadList(const platform::json::Json& value, std::string_view key, std::vector<T>& list) {
    // The step puts the field's key into the context before the codec runs. It is a named local so
    // that it lives until Read has returned.
    platform::json::ReadContext context;
    platform::json::ReadContext::Step step(context, key);
    platform::json::ValueCodec<std::vector<T>>::Read(value, list, context);
}

template <class T>
void ReadPresentationList(const platform::engine::ComponentFields& fields, std::string_view key, std::vector<T>& list) {
    // A missing field leaves the list as it was, which for a component just added means its
    // default.
    if (const auto* value = fields.Value(key)) ReadList(*value, key, list);
}

using Effects = EffectFollowAnimationConfig;

// The store is typed by the whole vector, so lists of different entry types need a store each.
template <class T>
using SharedLists = platform::engine::TemplateFieldValues<std::vector<T>>;

// A template's entries are read once and shared by its copies; `onRead`
// sees them as they are read.
template <class T>
void ReadSharedList(const platform::engine::ComponentFields& fields, std::string_view key, SharedLists<T>& lists,
                    Effects::Entries<T>& entries, void (*onRead)(const std::vector<T>&) = nullptr) {
    // Without the field, neither the store nor onRead is touched and the entries keep their
    // default.
    const auto* value = fields.Value(key);
    if (!value) return;
    // The reader runs inside Get and hands back a finished list. onRead sits in the reader, so it
    // runs when a list is read and not when a stored one is handed out again.
    entries = Effects::Entries<T>(lists.Get(*value, [key, onRead](const platform::json::Json& field) {
        std::vector<T> list;
        ReadList(field, key, list);
        if (onRead) onRead(list);
        return list;
    }));
}

// The effect pool keeps the path of each effect it first meets for the run
// (LastingText): the paths of the effects a fighter's animations spawn are
// kept as its template is read, so that its first spawn of one in play
// finds the path kept.
void KeepEffectPaths(const std::vector<Effects::AnimationConfig>& animations) {
    // Walks effects under their animations: two animations with three and two effects make five
    // calls, and a path used twice is simply passed twice.
    for (const Effects::AnimationConfig& animation : animations) {
        for (const Effects::EffectConfig& effect : animation.effectConfigs) {
            // The result is dropped because the call is made for what it stores.
            platform::memory::LastingText(effect.vfxPrefabPath);
        }
    }
}

Effects::Mode ReadAnimMode(const platform::engine::ComponentFields& fields) {
    // A template without animMode counts as skeletal.
    const int mode = fields.Int("animMode", static_cast<int>(Effects::Mode::SkeletalAnimation2D));
    // The number is tested before the cast, since a cast alone would let through a mode that no
    // enumerator names. With animMode 2 both comparisons hold and the error is thrown; 0 and 1
    // pass.
    if (mode != static_cast<int>(Effects::Mode::SkeletalAnimation2D) &&
        mode != static_cast<int>(Effects::Mode::Animation3D)) {
        throw core::ArgumentError(fmt::format("animMode {0} is neither 0 (skeletal) nor 1 (clips)", mode));
    }
    return static_cast<Effects::Mode>(mode);
}

}  // namespace

const platform::json::FieldTable<Effects::SoundAnimationConfig>& Effects::SoundAnimationConfig::JsonFields() {
    // Here and in the tables below, the static local is built on the first call and lasts to the
    // program's end, so the returned reference stays valid.
    static const auto table = platform::json::FieldTable<SoundAnimationConfig>("SoundAnimationConfig")
                                  .Field("sfxPath", &SoundAnimationConfig::sfxPath);
    return table;
}

const platform::json::FieldTable<Effects::EffectConfig>& Effects::EffectConfig::JsonFields() {
    // The quoted names are the keys in the data, so a member can be renamed freely but its string
    // cannot. The frame is a delay at 30 per second: 15 means half a second.
    static const auto table = platform::json::FieldTable<EffectConfig>("EffectConfig")
                                  .Field("frame", &EffectConfig::frame)
                                  .Field("vfxPrefabPath", &EffectConfig::vfxPrefabPath)
                                  .Field("vfxOffset", &EffectConfig::vfxOffset)
                                  .Field("playOnGround", &EffectConfig::playOnGround)
                                  .Field("deathFacingBackwardAttacker", &EffectConfig::deathFacingBackwardAttacker);
    return table;
}

const platform::json::FieldTable<Effects::AnimationConfig>& Effects::AnimationConfig::JsonFields() {
    // The effects of an entry are structs with a table of their own, so a new effect field belongs
    // in EffectConfig's table and not here.
    static const auto table = platform::json::FieldTable<AnimationConfig>("AnimationConfig")
                                  .Field("animationName", &AnimationConfig::animationName)
                                  .Field("effectConfigs", &AnimationConfig::effectConfigs)
                                  .Field("soundConfigs", &AnimationConfig::soundConfigs);
    return table;
}

const platform::json::FieldTable<Effects::CameraShakeConfig>& Effects::CameraShakeConfig::JsonFields() {
    // The key strings must stay spelled as the data spells them, including the last word of
    // "cameraFxUseRandomInitialAngel".
    static const auto table = platform::json::FieldTable<CameraShakeConfig>("CameraShakeConfig")
                                  .Field("frame", &CameraShakeConfig::frame)
                                  .Field("cameraFxStrength", &CameraShakeConfig::cameraFxStrength)
                                  .Field("cameraFxDuration", &CameraShakeConfig::cameraFxDuration)
                                  .Field("cameraFxVibrato", &CameraShakeConfig::cameraFxVibrato)
                                  .Field("cameraFxSmoothness", &CameraShakeConfig::cameraFxSmoothness)
                                  .Field("cameraFxRandomness", &CameraShakeConfig::cameraFxRandomness)
                                  .Field("cameraFxUseRandomInitialAngel",
                                         &CameraShakeConfig::cameraFxUseRandomInitialAngel)
                                  .Field("cameraFxRotation", &CameraShakeConfig::cameraFxRotation);
    return table;
}

const platform::json::FieldTable<Effects::SlowMotionConfig>& Effects::SlowMotionConfig::JsonFields() {
    // The table takes timeScale as it stands; the rule that it lies above 0 is kept by
    // CheckPresentation, not while reading.
    static const auto table = platform::json::FieldTable<SlowMotionConfig>("SlowMotionConfig")
                                  .Field("frame", &SlowMotionConfig::frame)
                                  .Field("timeScale", &SlowMotionConfig::timeScale)
                                  .Field("scaleDuration", &SlowMotionConfig::scaleDuration);
    return table;
}

const platform::json::FieldTable<Effects::CameraAnimationConfig>& Effects::CameraAnimationConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<CameraAnimationConfig>("CameraAnimationConfig")
                                  .Field("animationName", &CameraAnimationConfig::animationName)
                                  .Field("cameraShakeConfigs", &CameraAnimationConfig::cameraShakeConfigs)
                                  .Field("slowMotionConfigs", &CameraAnimationConfig::slowMotionConfigs);
    return table;
}

const platform::json::FieldTable<SoundEffectFollowCharacterState::SoundEffectConfig>&
SoundEffectFollowCharacterState::SoundEffectConfig::JsonFields() {
    // Several entries may carry the same stateName. Among the "Run" entries the content check
    // takes the one with the lowest order as the first footstep and wants its intervalInFrames
    // above 0.
    static const auto table = platform::json::FieldTable<SoundEffectConfig>("SoundEffectConfig")
                                  .Field("frame", &SoundEffectConfig::frame)
                                  .Field("stateName", &SoundEffectConfig::stateName)
                                  .Field("soundClipPath", &SoundEffectConfig::soundClipPath)
                                  .Field("intervalInFrames", &SoundEffectConfig::intervalInFrames)
                                  .Field("order", &SoundEffectConfig::order);
    return table;
}

void RegisterPresentationComponents(platform::engine::ComponentRegistry& registry) {
    // The builder below captures these pointers by value, so the stores outlive this function and
    // last as long as the registered builder does.
    auto animations = std::make_shared<SharedLists<Effects::AnimationConfig>>();
    auto sounds = std::make_shared<SharedLists<Effects::SoundAnimationConfig>>();
    auto cameras = std::make_shared<SharedLists<Effects::CameraAnimationConfig>>();
    registry.Register("EffectFollowAnimationConfig", [animations, sounds, cameras](platform::engine::SceneObject& object,
                                                                                   const platform::engine::ComponentFields& fields) {
        auto& config = object.AddComponent<EffectFollowAnimationConfig>();
        // The mode comes first, so a bad animMode throws before any list is read or any effect
        // path is kept.
        config.animMode = ReadAnimMode(fields);
        // Only this list names effects to spawn, so it alone passes KeepEffectPaths.
        ReadSharedList(fields, "animationConfigs", *animations, config.animationConfigs, &KeepEffectPaths);
        ReadSharedList(fields, "soundAnimationConfigs", *sounds, config.soundAnimationConfigs);
        ReadSharedList(fields, "cameraAnimationConfigs", *cameras, config.cameraAnimationConfigs);
    });
    registry.Register("SoundEffectFollowCharacterState",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          // No shared store here: each component owns its vector, and CopyTo
                          // duplicates it.
                          auto& states = object.AddComponent<SoundEffectFollowCharacterState>();
                          ReadPresentationList(fields, "soundEffectConfigs", states.soundEffectConfigs);
                      });
}

}  // namespace battle
