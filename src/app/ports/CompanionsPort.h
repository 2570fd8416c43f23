#pragma once

#include <cstdint>
#include <optional>

#include "userdata/records/CompanionRecords.h"

namespace app {

// What the reward commands ask of the companions feature.
class CompanionsPort {
public:
    virtual ~CompanionsPort() = default;
    // A pet rolled from the random-pet entry with the engine's menu
    // generator, preferring the look; none (logged) without the entry.
    virtual std::optional<userdata::PetConfigId> GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) = 0;
};

}  // namespace app
