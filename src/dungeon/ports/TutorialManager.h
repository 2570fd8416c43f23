#pragma once

#include <cstdint>

namespace dungeon {

enum class TutorialKey : int32_t {
    DUNGEON_START = 0,
    SHOW_MAIN = 1,
    SHOW_NODE_INFO = 3,
    SHOW_WORLD_MAP = 4,
    SHOW_INVENTORY = 5,
    ENTER_STAGE = 11,
    SHOW_DUNGEON_WIN_POPUP = 15,
    CLEAR_STAGE = 16,
    FINISH_EFFECT_DUNGEON_WIN = 20,
    DUNGEON_WIN_ENABLE_BUTTON = 23,
    SHOW_CHALLENGEMAP = 30,
    SHOW_BLOODY_TOWER = 37
};

// Routes tutorial keys to the tutorial groups.
class TutorialManager {
public:
    virtual ~TutorialManager() = default;

    // False when no tutorial group takes the key.
    virtual bool Dispatch(TutorialKey key) = 0;
    // Whether a tutorial group would run for the key, or a tutorial runs.
    virtual bool IsInTutorialWithKey(TutorialKey key) = 0;
    // Whether the current hero has completed the first dungeon's tutorial
    // group; a login sends a hero that has not into the tutorial battle.
    virtual bool IsCompleteFirstDungeon() { return false; }
};

}  // namespace dungeon
