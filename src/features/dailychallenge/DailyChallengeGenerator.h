#pragma once

#include <cstdint>
#include <vector>

namespace config {
class DailyChallengeConfig;
}

namespace features {

// Draws the rounds of a run: one sample per playable round of the table
// (enabled, with samples, by ascending order), each drawn uniformly among
// the round's samples by a generator seeded with the run's seed. The same
// seed over the same table always gives the same list.
class DailyChallengeGenerator {
public:
    // The table must outlive the generator.
    explicit DailyChallengeGenerator(const config::DailyChallengeConfig& config) : config(config) {}

    // The sample ids, one per round in round order.
    std::vector<int32_t> Generate(int32_t seed) const;

private:
    const config::DailyChallengeConfig& config;
};

}  // namespace features
