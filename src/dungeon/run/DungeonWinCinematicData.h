#pragma once

namespace dungeon {

class DungeonDataManager;
struct DungeonWinParameter;

// What the win effect of a won run plays.
struct DungeonWinCinematicData {
    // Everything on, but no slow motion when a memory shard drops (its drop
    // plays instead) and neither popup nor animation in a test run.
    DungeonWinCinematicData(const DungeonDataManager& manager, const DungeonWinParameter& parameter);

    bool enableSlowMotion = true;
    bool enableShowWinPopup = true;
    bool enableShowWinAnimation = true;
    bool playAnimationIdle = true;
};

}  // namespace dungeon
