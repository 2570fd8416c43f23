#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace battle {

// A range [low, high] of the AI records, stored as an array of two floats.
using FloatPair = std::vector<float>;

// A record's pair as an AI object made from the record reads it: a view of
// the record's values, as the records outlive every object made from them
// (a fighter's AI holds its records and owns its actions and conditions).
using PairView = std::span<const float>;

// The pair {1, 1}, for a view whose record has not been read yet.
inline constexpr std::array<float, 2> kUnitPair{1.0f, 1.0f};

// The value drawn from [low, high] with a whole battle draw k from 0 to 9:
// low + (high - low) * k / 10, so the high end is never drawn.
inline float DrawBetween(float low, float high, int32_t k) {
    return low + (high - low) * static_cast<float>(k) / 10.0f;
}

// DrawBetween the pair's ends. A pair that does not hold two values is a
// content error the asset check reports; here its missing ends read as 0.
inline float DrawFromPair(PairView pair, int32_t k) {
    const float low = pair.empty() ? 0.0f : pair[0];
    const float high = pair.size() < 2 ? low : pair[1];
    return DrawBetween(low, high, k);
}

}  // namespace battle
