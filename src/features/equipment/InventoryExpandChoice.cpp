/*
 * Converts between a slider position and a number of levels, so that one step from a choice gives
 * a position that ChoiceAt rounds back to the neighbouring level.
 */
#include "features/equipment/InventoryExpandChoice.h"

#include <algorithm>
#include <cmath>

namespace features {

int32_t InventoryExpandChoice::LevelsLeft(int32_t currentLevel, int32_t maxLevel) {
    // Widened so the subtraction cannot overflow. Level 12 of 10 gives 0, not -2.
    return static_cast<int32_t>(std::max<int64_t>(0, int64_t{maxLevel} - currentLevel));
}

int32_t InventoryExpandChoice::ChoiceAt(float slider, int32_t levelsLeft) {
    // A NaN would pass through the clamp, and casting it to an integer is undefined.
    if (levelsLeft <= 0 || !std::isfinite(slider)) return 0;
    // std::round rounds halves away from zero.
    const double chosen = std::round(static_cast<double>(slider) * levelsLeft);
    // With 5 levels left, a slider at 0.5 gives 2.5, which becomes 3.
    return static_cast<int32_t>(std::clamp(chosen, 0.0, static_cast<double>(levelsLeft)));
}

std::optional<float> InventoryExpandChoice::SliderAfterPlus(int32_t choice, int32_t levelsLeft) {
    if (choice >= levelsLeft) return std::nullopt;
    // Choice 2 of 5 gives 0.6, which ChoiceAt reads as 3.
    return static_cast<float>(choice + 1) / static_cast<float>(levelsLeft);
}

std::optional<float> InventoryExpandChoice::SliderAfterMinus(int32_t choice, int32_t levelsLeft) {
    if (choice <= 0 || levelsLeft <= 0) return std::nullopt;
    return static_cast<float>(choice - 1) / static_cast<float>(levelsLeft);
}

std::string InventoryExpandChoice::CostText(int32_t choice, int32_t crystalPerLevel) {
    return "[b]" + std::to_string(int64_t{choice} * crystalPerLevel) + "[/b]";
}

}  // namespace features
