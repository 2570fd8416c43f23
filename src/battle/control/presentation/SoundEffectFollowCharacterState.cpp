#include "battle/control/presentation/SoundEffectFollowCharacterState.h"

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

std::vector<const SoundEffectFollowCharacterState::SoundEffectConfig*>
SoundEffectFollowCharacterState::FindSoundEffectConfigs(const std::string& stateName) const {
    std::vector<const SoundEffectConfig*> found;
    for (const SoundEffectConfig& config : soundEffectConfigs) {
        if (config.stateName == stateName) found.push_back(&config);
    }
    return found;
}

const SoundEffectFollowCharacterState::SoundEffectConfig& SoundEffectFollowCharacterState::FindSoundEffectConfig(
    const std::string& stateName) const {
    for (const SoundEffectConfig& config : soundEffectConfigs) {
        if (config.stateName == stateName) return config;
    }
    throw core::ArgumentError("Cannot find Sound effect config for state name: " + stateName);
}

void SoundEffectFollowCharacterState::CopyTo(platform::engine::SceneObject& copy) const {
    copy.AddComponent<SoundEffectFollowCharacterState>().soundEffectConfigs = soundEffectConfigs;
}

}  // namespace battle
