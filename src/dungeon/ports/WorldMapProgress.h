#pragma once

#include <cstdint>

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

}  // namespace dungeon
