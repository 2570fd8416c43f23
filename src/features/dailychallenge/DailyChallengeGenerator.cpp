#include "features/dailychallenge/DailyChallengeGenerator.h"

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "platform/engine/Random.h"

namespace features {

std::vector<int32_t> DailyChallengeGenerator::Generate(int32_t seed) const {
    // The run's own generator: the draw neither takes from nor disturbs the
    // menus' shared one.
    platform::engine::Random random(seed);
    std::vector<int32_t> sampleIds;
    for (const config::DailyChallengeConfig::Round* round : config.GetRounds()) {
        const auto count = static_cast<int32_t>(round->samples.size());
        sampleIds.push_back(round->samples[static_cast<std::size_t>(random.Range(0, count))]);
    }
    return sampleIds;
}

}  // namespace features
