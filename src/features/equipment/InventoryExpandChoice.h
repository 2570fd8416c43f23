#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace features {

// The choice of the inventory expand popup: how many expansion levels to
// buy, picked on a slider from 0 to 1 over the levels still left, and what
// they cost.
class InventoryExpandChoice {
public:
    // The levels left to buy; never below 0.
    static int32_t LevelsLeft(int32_t currentLevel, int32_t maxLevel);
    // The slider's value times the levels left, rounded half away from
    // zero and held to 0..levelsLeft (0 with nothing left).
    static int32_t ChoiceAt(float slider, int32_t levelsLeft);
    // The slider value one level further up or down; none at that end.
    static std::optional<float> SliderAfterPlus(int32_t choice, int32_t levelsLeft);
    static std::optional<float> SliderAfterMinus(int32_t choice, int32_t levelsLeft);
    // "[b]" crystals "[/b]": the choice times the price of one level.
    static std::string CostText(int32_t choice, int32_t crystalPerLevel);
};

}  // namespace features
