/*
 * Turns a hit chance into two integer weights once, in the constructor, then answers each roll by
 * drawing a number and asking which weight owns it.
 */
#include "helpers/BoolRandom.h"

#include <cmath>
#include <utility>

#include "core/Errors.h"

namespace helpers {
namespace {

float ClampRate(float rate) {
    // NaN compares false with everything, so without its own test it would pass both range checks
    // and reach the integer casts.
    if (std::isnan(rate) || rate < 0.0f) return 0.0f;
    return rate > 1.0f ? 1.0f : rate;
}

}  // namespace

BoolRandom::BoolRandom(float hitRate, ValueBasedRandom::IntegerDraw draw) : draw_(std::move(draw)) {
    if (!draw_) throw core::ArgumentError("A weighted draw needs an integer draw");
    const float rate = ClampRate(hitRate);
    // Both products in float on purpose: the weights are part of the rules.
    const float missWeight = (1.0f - rate) * 1000.0f;
    const float hitWeight = rate * 1000.0f;
    weights_ = {static_cast<int32_t>(std::trunc(missWeight)), static_cast<int32_t>(std::trunc(hitWeight))};
}

bool BoolRandom::IsHit() const {
    // Summed rather than taken as 1000, since truncation can lose a unit: a rate of 0.0005 gives
    // 999 and 0.
    const int32_t total = ValueBasedRandom::TotalWeight(weights_);
    return ValueBasedRandom::IndexOwning(weights_, draw_(0, total)) == 1;
}

}  // namespace helpers
