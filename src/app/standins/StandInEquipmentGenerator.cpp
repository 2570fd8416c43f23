/*
 * Rolls a new piece of equipment with three separate weighted draws, so the type drawn has no
 * influence on the rarity or the grade.
 */
#include "app/standins/StandInEquipmentGenerator.h"

#include <cstdint>
#include <vector>

#include "helpers/utils/RandomUtils.h"

namespace app {

namespace {

// Splits the pairs into two lists matched by index and turns percentages into fractions, 25
// becoming 0.25. Keys travel as int32_t, so Key must convert both ways without loss.
template <class Key>
Key DrawWeighted(const std::vector<std::pair<Key, float>>& weights) {
    std::vector<int32_t> keys;
    std::vector<float> probabilities;
    for (const auto& [key, percentage] : weights) {
        keys.push_back(static_cast<int32_t>(key));
        probabilities.push_back(percentage / 100.0f);
    }
    return static_cast<Key>(helpers::Utils::Random(keys, probabilities));
}

}  // namespace

std::optional<userdata::EquipmentConfigId> StandInEquipmentGenerator::Generate(
    const dungeon::EquipmentGenerationWeights& weights) {
    // One empty list is enough to refuse, before anything is drawn.
    if (weights.types.empty() || weights.rarities.empty() || weights.grades.empty()) return std::nullopt;
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = DrawWeighted(weights.types);
    piece.Rarity = DrawWeighted(weights.rarities);
    piece.Tier = DrawWeighted(weights.grades);
    return piece;
}

}  // namespace app
