#pragma once

#include <cstdint>

namespace dungeon {

// What the adventure mode marks in the application's play state: the count
// of battles loaded and the adventure dungeon entered. The application shell
// implements it beside GameStaticData.
class AdventurePlayState {
public:
    virtual ~AdventurePlayState() = default;

    virtual int32_t BattleCount() = 0;
    virtual void SetBattleCount(int32_t count) = 0;
    // Read back through GameStaticData::GetCurrentAdventureDungeonEnter.
    virtual void SetCurrentAdventureDungeon(int32_t dungeonId) = 0;
};

}  // namespace dungeon
