#pragma once

#include "dungeon/ports/EquipmentGeneratorPort.h"

namespace app {

// New equipment until the equipment generator lands: the piece takes a
// type, a rarity and a grade drawn from the weights and nothing more (no
// stats, visual 0). Draws come from the engine's generator; empty weights
// give none.
class StandInEquipmentGenerator final : public dungeon::EquipmentGenerator {
public:
    std::optional<userdata::EquipmentConfigId> Generate(const dungeon::EquipmentGenerationWeights& weights) override;
};

}  // namespace app
