#pragma once

#include <cstdint>

namespace dungeon {

// The marks a win leaves in the application's play state for the screens
// that come after the battle.
class WinPlayState {
public:
    virtual ~WinPlayState() = default;
    // Set while the next soul gain brings back souls of hell-difficulty
    // tombstones; that gain then does not count toward the soul live event.
    virtual void SetCollectedSoulFromTombstone(bool collected) = 0;
    virtual bool IsCollectedSoulFromTombstone() = 0;
    // The rate-the-game and save-reminder notices may show at their next
    // check.
    virtual void SetEnableNotiAskForRate(bool enable) = 0;
    virtual void SetEnableNotiAskForSave(bool enable) = 0;
    // The tower floor a clear has just unlocked, for the tower menu.
    virtual void SetNewFloorUnlock(int32_t floor) = 0;
};

// Whether the hero levelled up since the flag was last reset.
class CharacterLevelUpCacheData {
public:
    virtual ~CharacterLevelUpCacheData() = default;
    virtual bool IsLevelUp() = 0;
};

}  // namespace dungeon
