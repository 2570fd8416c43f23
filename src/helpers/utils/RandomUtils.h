#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

// Draws from the engine's shared generator (platform::engine::EngineRandom).
// None of them seeds it except InitRandomSeed. Main thread only.
namespace helpers::Utils {

void InitRandomSeed(int32_t seed);

// In [min, max); min when max <= min.
int32_t RandomRange(int32_t min, int32_t max);
int32_t RandomRange(int32_t min, int32_t max, platform::engine::Random& generator);
// In [min, max], both ends included.
float RandomRange(float min, float max);
float RandomRange(float min, float max, platform::engine::Random& generator);

// One draw: true when `rate` is at least a uniform number in [0, 1], so a
// rate of 1 always hits and a rate of 0 hits only on a draw of exactly 0.
bool RandomHit(float rate);
bool RandomHit(float rate, platform::engine::Random& generator);

// A weighted pick of one of `singletons`: draws r in [0, 1] and answers the
// singleton of the first position whose running sum of `probabilities`
// reaches r; when none does, the singleton at a uniformly drawn position.
// Throws core::ArgumentError "Dimension mismatches" when the lengths differ,
// "Total of probabilities is bigger than 1" when they add up to 1.0001 or
// more, and "probabilities is empty" when there is nothing to pick.
int32_t Random(std::span<const int32_t> singletons, std::span<const float> probabilities);
// The same pick drawing from `generator` as it stands.
int32_t Random(std::span<const int32_t> singletons, std::span<const float> probabilities,
               platform::engine::Random& generator);

// Shuffles in place: for n from the count down to 2, swaps entry n - 1 with
// the entry drawn among the first n by draw(0, n), an integer in [0, n).
// Battles pass their seeded draw.
template <typename T, typename Draw>
void Shuffle(std::vector<T>& list, Draw&& draw) {
    for (size_t n = list.size(); n >= 2; --n) {
        const auto drawn = static_cast<size_t>(draw(0, static_cast<int32_t>(n)));
        using std::swap;
        swap(list[n - 1], list[drawn]);
    }
}

// The same with uniform draws of the engine's generator.
template <typename T>
void Shuffle(std::vector<T>& list) {
    auto& generator = platform::engine::EngineRandom();
    Shuffle(list, [&generator](int32_t min, int32_t max) { return generator.Range(min, max); });
}

}  // namespace helpers::Utils
