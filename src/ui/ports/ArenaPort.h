#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace ui {

// The arena entries a hero has: left, the most, and the seconds until the
// next one comes back (0 when full).
struct ArenaEntries {
    int32_t remaining = 0;
    int32_t max = 0;
    int32_t secondsToNext = 0;
};

// What the counter commands, the new day and the hub's resource bar ask of
// the arena.
class ArenaPort {
public:
    virtual ~ArenaPort() = default;
    // |value| keys onto the hero's arena key counter (it may pass its maximum).
    virtual void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) = 0;
    // A new empty "today" record.
    virtual void NewDay(userdata::MainCharacterData& hero) = 0;
    virtual ArenaEntries GetArenaEntries(userdata::MainCharacterData& hero) = 0;
};

}  // namespace ui
