#pragma once

#include <cstdint>
#include <optional>

#include "userdata/records/CompanionRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// What the reward commands and the login's repairs ask of the companions
// feature.
class CompanionsPort {
public:
    virtual ~CompanionsPort() = default;
    // A pet rolled from the random-pet entry with the engine's menu
    // generator, preferring the look; none (logged) without the entry.
    virtual std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) = 0;
    // Mastery levels still held are turned into experience.
    virtual void ValidateMasteryData(userdata::MainCharacterData& hero) = 0;
    // Level and power by hero group, when soul links are enabled.
    virtual void UpdateSoulLinkStatus(userdata::MainCharacterData& hero) = 0;
};

}  // namespace features
