#pragma once

#include <cstdint>
#include <vector>

namespace battle {

// A range [low, high] of the AI records, stored as an array of two floats.
using FloatPair = std::vector<float>;

// The value drawn from [low, high] with a whole battle draw k from 0 to 9:
// low + (high - low) * k / 10, so the high end is never drawn.
inline float DrawBetween(float low, float high, int32_t k) {
    return low + (high - low) * static_cast<float>(k) / 10.0f;
}

// DrawBetween the pair's ends. A pair that does not hold two values is a
// content error the asset check reports; here its missing ends read as 0.
inline float DrawFromPair(const FloatPair& pair, int32_t k) {
    const float low = pair.empty() ? 0.0f : pair[0];
    const float high = pair.size() < 2 ? low : pair[1];
    return DrawBetween(low, high, k);
}

}  // namespace battle
