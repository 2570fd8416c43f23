#pragma once

#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"

namespace dungeon {

// The daily challenge's set-up steps that come with its feature: the
// challenge's battle systems (the countdown between rounds and the level-up
// choice) and its round rewards. The feature binds it; the mode appends
// each step at its place in its set-up sequence, and without the port the
// step lets the sequence go on.
class DailyChallengeBattleSteps {
public:
    using Sequence = platform::inject::CommandBindingBuilder<FinishLoadDungeonSignal>;

    virtual ~DailyChallengeBattleSteps() = default;

    // InitDailyChallengeBattleSystemCmd.
    virtual void AppendBattleSystemStep(Sequence& sequence) = 0;
    // InitDailyChallengeRewardSystemCmd.
    virtual void AppendRewardSystemStep(Sequence& sequence) = 0;
};

}  // namespace dungeon
