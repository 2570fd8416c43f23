#pragma once

#include <cstdint>
#include <optional>

#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace dungeon {

// Rewards that are rolled when they are paid.
class RandomRewards {
public:
    virtual ~RandomRewards() = default;
    // A piece rolled from a random-equipment recipe, with no preferred or
    // ignored visual; none (logged) without such a recipe.
    virtual std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId) = 0;
    // A rune rolled from a random-rune row; none (logged) without such a row.
    virtual std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) = 0;
};

}  // namespace dungeon
