#pragma once

#include <stdexcept>
#include <string>

#include "skills/engine/BattleRandom.h"

namespace skills::testing {

// Draws that always answer the lowest value and miss.
class LowestDraws final : public BattleRandom {
public:
    float RandomRange(float min, float) override { return min; }
    int32_t RandomRangeInteger(int32_t min, int32_t) override { return min; }
    bool RandomHit(float) override { return false; }
};

}  // namespace skills::testing
