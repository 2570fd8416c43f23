#pragma once

#include <optional>

#include "userdata/records/CompanionRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The pet a hero has equipped, as the battle mode's equipped visuals
// answer it. The companions feature implements it.
class EquippedPetSource {
public:
    virtual ~EquippedPetSource() = default;

    // None when no pet is equipped.
    virtual std::optional<userdata::PetCollectData> EquippedPet(const userdata::MainCharacterData& mainCharacterData) = 0;
};

}  // namespace dungeon
