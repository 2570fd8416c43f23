#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace features {

// What the level-up, the new day and the login validation ask of the
// tower and the daily challenge.
class TowerPort {
public:
    virtual ~TowerPort() = default;
    // The same for the account's current hero at its current level (the
    // login's check and every won adventure dungeon's); nothing once its
    // tower is unlocked.
    virtual void CheckUnlockTower() = 0;
    // Unlocks the hero's tower when the level reaches the tower's floor-1
    // level and the tower feature is unlocked.
    virtual void CheckUnLockBloodyTower(userdata::MainCharacterData& hero, int32_t level) = 0;
    // The login's repair: a record for every floor up to the highest
    // playable one, each unlocked once the floor below it is cleared.
    virtual void ValidateTowerFloors(userdata::MainCharacterData& hero) = 0;
    virtual void ResetTowerEntries(userdata::MainCharacterData& hero) = 0;
    virtual void ResetDailyChallengeEntries(userdata::MainCharacterData& hero) = 0;
};

}  // namespace features
