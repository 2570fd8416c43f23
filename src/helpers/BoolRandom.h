#pragma once

#include <array>
#include <cstdint>

#include "helpers/ValueBasedRandom.h"

namespace helpers {

// A hit-or-miss roll made as a weighted draw between a miss and a hit, with
// integer weights trunc((1 - p) * 1000) and trunc(p * 1000) worked out in
// single precision (for p = 0.3 that is 700 and 300). A rate of 1 always
// hits; a rate below 0.001 (0 included, and a rate that is not a number)
// never does.
class BoolRandom {
public:
    // `hitRate` is clamped to [0, 1].
    BoolRandom(float hitRate, ValueBasedRandom::IntegerDraw draw);

    bool IsHit() const;

    // Miss weight, then hit weight.
    const std::array<int32_t, 2>& Weights() const { return weights_; }

private:
    std::array<int32_t, 2> weights_;
    ValueBasedRandom::IntegerDraw draw_;
};

}  // namespace helpers
