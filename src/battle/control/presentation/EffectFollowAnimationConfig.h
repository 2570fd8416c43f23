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

// Designer data on a fighter's model: the effects that go with its clips.
class EffectFollowAnimationConfig final : public platform::engine::Component,
                                          public platform::engine::CopyableComponent {
public:
    struct EffectConfig {
        // The clip the effect goes with.
        std::string animationName;
        // The effect template's resource path.
        std::string vfxPath;
        // Played when the clip ends rather than when it starts.
        bool atAnimationEnd = false;

        static const platform::json::FieldTable<EffectConfig>& JsonFields();
    };

    // The effects of the clip at its start (atEnd false) or its end, in
    // designer order.
    std::vector<const EffectConfig*> FindEffectConfigs(const std::string& animationName, bool atEnd) const;

    void CopyTo(platform::engine::SceneObject& copy) const override;

    std::vector<EffectConfig> effectConfigs;
};

// The presentation components templates may name:
// EffectFollowAnimationConfig (field "effectConfigs") and
// SoundEffectFollowCharacterState (field "soundEffectConfigs").
void RegisterPresentationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
