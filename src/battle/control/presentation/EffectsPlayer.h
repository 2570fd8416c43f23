#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class RoutineRunner;
}

namespace battle {

class Animation;
class EffectFollowAnimationConfig;
struct EventArgs;

// Plays the effects a fighter's model configures for its clips as the
// clips start and end. It keeps the effect paths it was asked to play, in
// order, for the effect pool that shows them.
class EffectsPlayer {
public:
    // The model carries config and outlives the player's use of it; a gone
    // model plays nothing.
    EffectsPlayer(const EffectFollowAnimationConfig& config, core::RoutineRunner& routineRunner, int32_t entityId);

    void OnAnimationStart(const std::string& name);
    void OnAnimationEnd(const std::string& name);
    // The clip animation's spawn-start and die-start notices.
    void OnSpawnAnimationStart(Animation& sender, const EventArgs& args);
    void OnDieAnimationStart(Animation& sender, const EventArgs& args);

    const std::vector<std::string>& PlayedEffects() const { return playedEffects; }
    int32_t EntityId() const { return entityId; }

private:
    void Play(const std::string& name, bool atEnd);

    platform::engine::ObjectHandle model;
    const EffectFollowAnimationConfig& config;
    core::RoutineRunner& routineRunner;
    int32_t entityId;
    std::vector<std::string> playedEffects;
};

}  // namespace battle
