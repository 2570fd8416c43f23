#pragma once

#include <cstdint>
#include <optional>

#include "userdata/records/CompanionRecords.h"

namespace features {

// How the reward commands roll a new pet.
class PetGenerationPort {
public:
    virtual ~PetGenerationPort() = default;
    // A pet rolled from the random-pet entry with the engine's menu
    // generator as the caller seeded it, preferring the look; none (logged)
    // without the entry or its tables.
    virtual std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) = 0;
};

}  // namespace features
