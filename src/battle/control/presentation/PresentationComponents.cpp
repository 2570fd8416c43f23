#include <string_view>

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"

namespace battle {

namespace {

template <class T>
void ReadPresentationList(const platform::engine::ComponentFields& fields, std::string_view key, std::vector<T>& list) {
    const auto* value = fields.Value(key);
    if (!value) return;
    platform::json::ReadContext context;
    platform::json::ReadContext::Step step(context, key);
    platform::json::ValueCodec<std::vector<T>>::Read(*value, list, context);
}

}  // namespace

const platform::json::FieldTable<EffectFollowAnimationConfig::EffectConfig>&
EffectFollowAnimationConfig::EffectConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<EffectConfig>("EffectConfig")
                                  .Field("animationName", &EffectConfig::animationName)
                                  .Field("vfxPath", &EffectConfig::vfxPath)
                                  .Field("atAnimationEnd", &EffectConfig::atAnimationEnd);
    return table;
}

const platform::json::FieldTable<SoundEffectFollowCharacterState::SoundEffectConfig>&
SoundEffectFollowCharacterState::SoundEffectConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<SoundEffectConfig>("SoundEffectConfig")
                                  .Field("stateName", &SoundEffectConfig::stateName)
                                  .Field("soundClipPath", &SoundEffectConfig::soundClipPath);
    return table;
}

void RegisterPresentationComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("EffectFollowAnimationConfig",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          ReadPresentationList(fields, "effectConfigs",
                                               object.AddComponent<EffectFollowAnimationConfig>().effectConfigs);
                      });
    registry.Register("SoundEffectFollowCharacterState",
                      [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
                          ReadPresentationList(fields, "soundEffectConfigs",
                                               object.AddComponent<SoundEffectFollowCharacterState>().soundEffectConfigs);
                      });
}

}  // namespace battle
