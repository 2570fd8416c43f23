#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace helpers {

// A weighted choice of an index. Entry i owns the integers from the sum of
// the weights before it to that sum plus its weight, minus 1, so an entry
// whose weight is below 1 owns none and is never chosen.
class ValueBasedRandom {
public:
    // Draws an integer in [min, max). Battles pass their seeded draw, so the
    // choice replays with the battle.
    using IntegerDraw = std::function<int32_t(int32_t min, int32_t max)>;

    // Throws core::ArgumentError when `draw` is empty or the weights add up
    // to more than a 32-bit draw covers.
    ValueBasedRandom(std::vector<int32_t> weights, IntegerDraw draw);

    // One draw in [0, total weight), answered as the index of the entry that
    // owns it; 0 when the weights add up to 0.
    int ObtainIndexValue() const;

    // The sum of the weights of 1 or more; throws as the constructor does
    // when it passes 32 bits.
    static int32_t TotalWeight(std::span<const int32_t> weights);
    // The index owning `drawn`, or 0 when none does.
    static int IndexOwning(std::span<const int32_t> weights, int32_t drawn);

private:
    std::vector<int32_t> weights_;
    int32_t total_;
    IntegerDraw draw_;
};

}  // namespace helpers
