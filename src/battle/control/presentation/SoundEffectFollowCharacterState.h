#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/json/JsonFwd.h"

namespace skills {
class BattleRandom;
}

namespace battle {

// Designer data on a fighter's model: the sounds of its states, of its
// landings ("Landing") and of the hits it takes ("BeHit").
class SoundEffectFollowCharacterState final : public platform::engine::Component,
                                              public platform::engine::CopyableComponent {
public:
    struct SoundEffectConfig {
        // Delay before the sound, in animation frames at 30 per second (state
        // and landing entries).
        int32_t frame = 0;
        std::string stateName;
        std::string soundClipPath;
        // "Run" entries: frames between two footsteps, and the entry's place
        // in the footstep cycle (ascending).
        int32_t intervalInFrames = 0;
        int32_t order = 0;

        static const platform::json::FieldTable<SoundEffectConfig>& JsonFields();
    };

    // The sounds listed for the state, in designer order; none when the
    // state has none.
    std::vector<const SoundEffectConfig*> FindSoundEffectConfigs(const std::string& stateName) const;
    // One of them at random: the generator draws an index with
    // RandomRangeInteger(0, count), also when there are none; none when the
    // draw is not an index of them. Lists nothing, as a fighter plays one on
    // every hit.
    const SoundEffectConfig* PickSoundEffectConfig(std::string_view stateName, skills::BattleRandom& random) const;
    // The first of them; throws core::ArgumentError "Cannot find Sound effect
    // config for state name: {name}" when there is none.
    const SoundEffectConfig& FindSoundEffectConfig(const std::string& stateName) const;

    void CopyTo(platform::engine::SceneObject& copy) const override;

    std::vector<SoundEffectConfig> soundEffectConfigs;
};

}  // namespace battle
