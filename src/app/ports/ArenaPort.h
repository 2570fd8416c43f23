#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace app {

// What the counter commands and the new day ask of the arena.
class ArenaPort {
public:
    virtual ~ArenaPort() = default;
    // |value| keys onto the hero's arena key counter (it may pass its maximum).
    virtual void AddArenaKey(userdata::MainCharacterData& hero, int32_t value) = 0;
    // A new empty "today" record.
    virtual void NewDay(userdata::MainCharacterData& hero) = 0;
};

}  // namespace app
