#pragma once

#include <cstdint>

#include "userdata/records/WorldMapRecords.h"

namespace dungeon {

// The world-map progress of the current hero as a run's end changes it.
class WorldMapProgress {
public:
    virtual ~WorldMapProgress() = default;

    // Nothing for the tutorial node. Raises the node to the star count (3, 2,
    // else 1) and unlocks the next node when it is locked.
    virtual void ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) = 0;
    // Unless the node is the tutorial dungeon, one more loss before its
    // first clear while it is not cleared.
    virtual void UpdateLoseProgress(int32_t nodeId) = 0;
};

// The world map's nodes as the win popup reads them.
class WorldMapNodes {
public:
    virtual ~WorldMapNodes() = default;

    // The node after the node: the next in its map and difficulty, after a
    // map's last the next map's first, after the last map the first map's
    // first of the next difficulty; 0 when there is none.
    virtual int32_t GetNextNodeId(int32_t nodeId) = 0;
    // Whether the node after the node may be played: it is in the dungeon
    // table and is not the tutorial dungeon.
    virtual bool NextNodeIsValid(int32_t nodeId) = 0;
    // The node's status in the hero's record; LOCKED without a record.
    virtual userdata::NodeStatus GetNodeStatus(int32_t nodeId) = 0;
};

}  // namespace dungeon
