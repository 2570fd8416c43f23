/*
 * Looks up a fighter's sound entries by state name: all of them, the first, or one drawn at
 * random. Names are compared exactly.
 */
#include "battle/control/presentation/SoundEffectFollowCharacterState.h"

#include <algorithm>

#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

// The pointers lead into this component's own vector, in list order, and dangle once that vector
// changes.
std::vector<const SoundEffectFollowCharacterState::SoundEffectConfig*>
SoundEffectFollowCharacterState::FindSoundEffectConfigs(const std::string& stateName) const {
    std::vector<const SoundEffectConfig*> found;
    for (const SoundEffectConfig& config : soundEffectConfigs) {
        if (config.stateName == stateName) found.push_back(&config);
    }
    return found;
}

const SoundEffectFollowCharacterState::SoundEffectConfig* SoundEffectFollowCharacterState::PickSoundEffectConfig(
    std::string_view stateName, skills::BattleRandom& random) const {
    const auto ofTheState = [stateName](const SoundEffectConfig& config) { return config.stateName == stateName; };
    const auto count = std::count_if(soundEffectConfigs.begin(), soundEffectConfigs.end(), ofTheState);
    // The draw is made even when nothing matches, so it still asks the battle's random source; the
    // range test below then yields null.
    int32_t index = random.RandomRangeInteger(0, static_cast<int32_t>(count));
    if (index < 0 || index >= count) return nullptr;
    for (const SoundEffectConfig& config : soundEffectConfigs) {
        // The index counts down on matching entries only. With matches at positions 0, 2 and 3 and
        // index 1, position 2 is returned.
        if (ofTheState(config) && index-- == 0) return &config;
    }
    return nullptr;
}

const SoundEffectFollowCharacterState::SoundEffectConfig& SoundEffectFollowCharacterState::FindSoundEffectConfig(
    const std::string& stateName) const {
    for (const SoundEffectConfig& config : soundEffectConfigs) {
        if (config.stateName == stateName) return config;
    }
    // Unlike the two lookups above, a state without entries is an error here.
    throw core::ArgumentError("Cannot find Sound effect config for state name: " + stateName);
}

void SoundEffectFollowCharacterState::CopyTo(platform::engine::SceneObject& copy) const {
    copy.AddComponent<SoundEffectFollowCharacterState>().soundEffectConfigs = soundEffectConfigs;
}

}  // namespace battle
