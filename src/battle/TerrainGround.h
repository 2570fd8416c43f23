#pragma once

#include "platform/engine/Vector3.h"

namespace battle {

// The ground of the map being played, which the dungeon's terrain colliders
// know: where a point lies when held onto that ground.
class TerrainGround {
public:
    virtual ~TerrainGround() = default;
    virtual platform::engine::Vector3 ClampPositionToGround(platform::engine::Vector3 position) const = 0;
    // The y of the top of the map's highest terrain object.
    virtual float CeilHeight() const = 0;
};

// What the battle asks of the dungeon's configuration cache, which the
// dungeon keeps on the battle's blackboard under
// DungeonBlackBoardName::DUNGEON_CACHE_CONFIG as a DungeonConfigCache*.
class DungeonConfigCache {
public:
    virtual ~DungeonConfigCache() = default;
    // The current map's ground, or null before a map is loaded.
    virtual const TerrainGround* GetDungeonTerrainCollider() const = 0;
};

}  // namespace battle
