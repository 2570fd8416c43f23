#pragma once

#include <cstdint>

#include "dungeon/ports/WinPlayState.h"

namespace app {

// The pending level-up the level-up notice shows: while one is pending the
// earlier levelBefore is kept and the newer levelAfter taken. The notice
// clears it once shown.
class CharacterLevelUpCacheData final : public dungeon::CharacterLevelUpCacheData {
public:
    void SetLevelUp(int32_t lvBefore, int32_t lvAfter) {
        if (!levelUp) levelBefore = lvBefore;
        levelAfter = lvAfter;
        levelUp = true;
    }
    bool IsLevelUp() override { return levelUp; }
    void Clear() { levelUp = false; }
    int32_t LevelBefore() const { return levelBefore; }
    int32_t LevelAfter() const { return levelAfter; }

private:
    bool levelUp = false;
    int32_t levelBefore = 0;
    int32_t levelAfter = 0;
};

}  // namespace app
