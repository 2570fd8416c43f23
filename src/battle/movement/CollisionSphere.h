#pragma once

#include "platform/engine/Vector2.h"

namespace battle {

// One sphere of a character's collision column, placed by its offset from
// the model's origin (BattleUtils::SpherePosition).
struct CollisionSphere {
    platform::engine::Vector2 offset{};
    bool isFeet = false;
    bool isHead = false;
};

}  // namespace battle
