/*
 * Picks an index with a chance proportional to its weight, by laying the weights end to end and
 * finding the stretch that holds a drawn integer. The constructor fixes the total once, and each
 * draw uses it as the exclusive upper bound.
 */
#include "helpers/ValueBasedRandom.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/Errors.h"

namespace helpers {

// total_ is computed from weights_ after the move, which relies on weights_ being declared first.
ValueBasedRandom::ValueBasedRandom(std::vector<int32_t> weights, IntegerDraw draw)
    : weights_(std::move(weights)), total_(TotalWeight(weights_)), draw_(std::move(draw)) {
    if (!draw_) throw core::ArgumentError("A weighted draw needs an integer draw");
}

int32_t ValueBasedRandom::TotalWeight(std::span<const int32_t> weights) {
    // Summed in 64 bits so that the range check below sees the true total.
    int64_t total = 0;
    for (const int32_t weight : weights) {
        if (weight >= 1) total += weight;
    }
    if (total > std::numeric_limits<int32_t>::max()) {
        throw core::ArgumentError(fmt::format("The weights add up to {0}, more than one draw can cover", total));
    }
    return static_cast<int32_t>(total);
}

int ValueBasedRandom::IndexOwning(std::span<const int32_t> weights, int32_t drawn) {
    int64_t start = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] < 1) continue;
        const int64_t end = start + weights[i];
        // With weights 3, 0, 2 a draw of 3 skips index 1 and lands in [3, 5), index 2.
        if (drawn >= start && drawn < end) return static_cast<int>(i);
        start = end;
    }
    return 0;
}

int ValueBasedRandom::ObtainIndexValue() const { return IndexOwning(weights_, draw_(0, total_)); }

}  // namespace helpers
