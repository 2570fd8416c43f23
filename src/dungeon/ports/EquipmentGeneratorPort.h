#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {

// The percentages a new piece of equipment is rolled with, each list in its
// order.
struct EquipmentGenerationWeights {
    std::vector<std::pair<config::EquipmentType, float>> types;
    std::vector<std::pair<config::Rarity, float>> rarities;
    std::vector<std::pair<config::EquipmentTier, float>> grades;
};

// The current hero's equipment generator: rolls a new piece from the weights
// and completes it against the equipment visuals (no visual category, no
// preferred or ignored visual); none when it cannot.
class EquipmentGenerator {
public:
    virtual ~EquipmentGenerator() = default;
    virtual std::optional<userdata::EquipmentConfigId> Generate(const EquipmentGenerationWeights& weights) = 0;
};

}  // namespace dungeon
