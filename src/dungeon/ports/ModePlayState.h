#pragma once

#include <cstdint>

namespace dungeon {

// What the tower, daily-challenge and raid modes mark in the application's
// play state: the dungeon of each mode entered last. (The count of battles
// loaded is the play state's AdventurePlayState.) The application shell
// implements it beside GameStaticData.
class ModePlayState {
public:
    virtual ~ModePlayState() = default;

    // Read back through GameStaticData::GetCurrentBloodyDungeonEnter.
    virtual void SetCurrentBloodyDungeon(int32_t floorId) = 0;
    virtual int32_t GetCurrentDailyChallengeDungeon() = 0;
    virtual void SetCurrentDailyChallengeDungeon(int32_t dungeonId) = 0;
    virtual int32_t GetCurrentRaidDungeon() = 0;
    virtual void SetCurrentRaidDungeon(int32_t roomId) = 0;
};

}  // namespace dungeon
