#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Designer data on a fighter's model: the sounds of its states.
class SoundEffectFollowCharacterState final : public platform::engine::Component,
                                              public platform::engine::CopyableComponent {
public:
    struct SoundEffectConfig {
        // The state the sound goes with ("BeHit", "Run", ...).
        std::string stateName;
        std::string soundClipPath;

        static const platform::json::FieldTable<SoundEffectConfig>& JsonFields();
    };

    // The sounds listed for the state, in designer order; none when the
    // state has none.
    std::vector<const SoundEffectConfig*> FindSoundEffectConfigs(const std::string& stateName) const;

    void CopyTo(platform::engine::SceneObject& copy) const override;

    std::vector<SoundEffectConfig> soundEffectConfigs;
};

}  // namespace battle
