#pragma once

#include <cstdint>

namespace userdata {
class MainCharacterData;
}

namespace app {

// What the rewards, the level-up, the new day and the login ask of the raid
// boss.
class RaidPort {
public:
    virtual ~RaidPort() = default;
    // Raid entries for the current hero.
    virtual void AddCharacterRaidEntry(int32_t value) = 0;
    // Marks the current hero's raid unlocked once the hero qualifies.
    virtual void CheckUnlockRaid() = 0;
    // Resets the daily entries, then validates the entry record of every
    // available difficulty.
    virtual void NewDay(userdata::MainCharacterData& hero) = 0;
    // The entries of every available raid difficulty, when entries are limited.
    virtual void ValidateRaidEntries(userdata::MainCharacterData& hero) = 0;
};

}  // namespace app
