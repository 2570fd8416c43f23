#include "features/dailychallenge/battle/DailyChallengeBattleBindings.h"

#include <memory>

#include "dungeon/modes/SetupPassThrough.h"
#include "dungeon/ports/DailyChallengeBattleSteps.h"
#include "features/dailychallenge/battle/InitDailyChallengeBattleSystemCmd.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

class GameDailyChallengeBattleSteps final : public dungeon::DailyChallengeBattleSteps {
public:
    void AppendBattleSystemStep(Sequence& sequence) override { sequence.To<InitDailyChallengeBattleSystemCmd>(); }
    // The round rewards are not in the game yet.
    void AppendRewardSystemStep(Sequence& sequence) override {
        sequence.To<dungeon::SetupPassThrough<dungeon::kInitDailyChallengeRewardSystemCmd>>();
    }
};

}  // namespace

void BindDailyChallengeBattle(platform::inject::InjectionBinder& application) {
    if (application.HasBinding<dungeon::DailyChallengeBattleSteps>()) return;
    application.Bind<dungeon::DailyChallengeBattleSteps>().ToValue(std::make_shared<GameDailyChallengeBattleSteps>());
}

}  // namespace features
