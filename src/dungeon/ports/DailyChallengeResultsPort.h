#pragma once

#include <memory>

#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/challenge/ChallengeEndParameters.h"

namespace dungeon {

// The daily challenge's results as its runs end.
class DailyChallengeResults {
public:
    virtual ~DailyChallengeResults() = default;
    // The run's rewards and win result at the challenge dungeon's
    // difficulty, won or lost.
    virtual std::shared_ptr<ChallengeEndParameters> GenerateEndParameter(config::ScenarioDifficulty difficulty,
                                                                         bool win) = 0;
    virtual std::shared_ptr<const ChallengeEndParametersWithDemonInvasion> EndParametersWithDemonInvasion(bool win) = 0;
    // The challenge's own record of the result.
    virtual void UpdateChallengeResult(const ChallengeEndParameters& parameters) = 0;
};

}  // namespace dungeon
