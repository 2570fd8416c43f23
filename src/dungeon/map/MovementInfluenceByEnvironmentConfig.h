#pragma once

#include "battle/movement/MovementInfluenceByEnvironmentConfig.h"
#include "platform/engine/scene/Component.h"

namespace dungeon {

// The root component of a map's ground-influence template: whether the
// map's floor carries the hero on after a move or a dash, and how far and
// how long. The environment set-up hands its settings to the movement
// system.
class MovementInfluenceByEnvironmentConfig final : public platform::engine::Component {
public:
    // The template's values; influenceDuration 0.3 s and influenceDistance
    // 0.7 units unless the template sets them.
    battle::MovementInfluenceByEnvironmentConfig settings;

    bool EnableInfluence() const { return settings.enableInfluence; }
    // The least speed a dash on this floor keeps: the speed its ease-out
    // slide starts with.
    float GetStartSpeed() const { return settings.GetStartSpeed(); }
};

}  // namespace dungeon
