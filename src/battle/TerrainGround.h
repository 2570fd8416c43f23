#pragma once

#include "platform/engine/Vector3.h"

namespace battle {

// The ground of the map being played, which the dungeon's terrain colliders
// know: where a point lies when held onto that ground.
class TerrainGround {
public:
    virtual ~TerrainGround() = default;
    virtual platform::engine::Vector3 ClampPositionToGround(platform::engine::Vector3 position) const = 0;
};

}  // namespace battle
