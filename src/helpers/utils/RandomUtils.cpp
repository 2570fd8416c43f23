/*
 * Draws ranges, hits and weighted picks from a random generator. The forms without a generator
 * parameter pass the engine's shared one to the form that has it, so the logic exists once and
 * InitRandomSeed affects only the shared draws.
 */
#include "helpers/utils/RandomUtils.h"

#include "core/Errors.h"

namespace helpers::Utils {
namespace {

platform::engine::Random& Engine() { return platform::engine::EngineRandom(); }

}  // namespace

void InitRandomSeed(int32_t seed) { Engine().InitState(seed); }

int32_t RandomRange(int32_t min, int32_t max) { return RandomRange(min, max, Engine()); }

int32_t RandomRange(int32_t min, int32_t max, platform::engine::Random& generator) {
    return generator.Range(min, max);
}

float RandomRange(float min, float max) { return RandomRange(min, max, Engine()); }

float RandomRange(float min, float max, platform::engine::Random& generator) { return generator.Range(min, max); }

bool RandomHit(float rate) { return RandomHit(rate, Engine()); }

bool RandomHit(float rate, platform::engine::Random& generator) { return rate >= generator.Value(); }

int32_t Random(std::span<const int32_t> singletons, std::span<const float> probabilities) {
    return Random(singletons, probabilities, Engine());
}

int32_t Random(std::span<const int32_t> singletons, std::span<const float> probabilities,
               platform::engine::Random& generator) {
    if (singletons.size() != probabilities.size()) throw core::ArgumentError("Dimension mismatches");
    float total = 0.0f;
    for (const float probability : probabilities) total += probability;
    // The slack above 1 lets float rounding through, as when many small weights add up to slightly
    // more than 1.
    if (total >= 1.0001f) throw core::ArgumentError("Total of probabilities is bigger than 1");
    if (probabilities.empty()) throw core::ArgumentError("probabilities is empty");

    const float drawn = generator.Value();
    float runningSum = 0.0f;
    for (size_t i = 0; i < probabilities.size(); ++i) {
        runningSum += probabilities[i];
        // With weights 0.2, 0.3 and 0.5 and a draw of 0.4, the sums run 0.2, 0.5, so the second
        // singleton is returned.
        if (runningSum >= drawn) return singletons[i];
    }
    // Reached when the weights add up to less than the draw, as 0.2 and 0.3 do for 0.9. It draws a
    // second time, so the number of draws per call varies.
    return singletons[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(singletons.size())))];
}

}  // namespace helpers::Utils
