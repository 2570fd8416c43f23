/*
 * Supplies the daily challenge's implementation of a battle port: each method appends one of this
 * feature's set-up commands to the sequence it is given, and the function below binds the object
 * in the application's binder.
 */
#include "features/dailychallenge/battle/DailyChallengeBattleBindings.h"

#include <memory>

#include "dungeon/ports/DailyChallengeBattleSteps.h"
#include "features/dailychallenge/InitDailyChallengeRewardSystemCmd.h"
#include "features/dailychallenge/battle/InitDailyChallengeBattleSystemCmd.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

class GameDailyChallengeBattleSteps final : public dungeon::DailyChallengeBattleSteps {
public:
    void AppendBattleSystemStep(Sequence& sequence) override { sequence.To<InitDailyChallengeBattleSystemCmd>(); }
    void AppendRewardSystemStep(Sequence& sequence) override { sequence.To<InitDailyChallengeRewardSystemCmd>(); }
};

}  // namespace

void BindDailyChallengeBattle(platform::inject::InjectionBinder& application) {
    // A binding that already exists is kept, so a second call changes nothing.
    if (application.HasBinding<dungeon::DailyChallengeBattleSteps>()) return;
    application.Bind<dungeon::DailyChallengeBattleSteps>().ToValue(std::make_shared<GameDailyChallengeBattleSteps>());
}

}  // namespace features
