#include "battle/control/presentation/EffectFollowAnimationConfig.h"

#include "platform/engine/scene/SceneObject.h"

namespace battle {

std::vector<const EffectFollowAnimationConfig::EffectConfig*> EffectFollowAnimationConfig::FindEffectConfigs(
    const std::string& animationName, bool atEnd) const {
    std::vector<const EffectConfig*> found;
    for (const EffectConfig& config : effectConfigs) {
        if (config.animationName == animationName && config.atAnimationEnd == atEnd) found.push_back(&config);
    }
    return found;
}

void EffectFollowAnimationConfig::CopyTo(platform::engine::SceneObject& copy) const {
    copy.AddComponent<EffectFollowAnimationConfig>().effectConfigs = effectConfigs;
}

}  // namespace battle
