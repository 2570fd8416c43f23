/*
 * Opens the buff choice when a level-up round is cleared and passes the answer on as a signal. The
 * system listens for cleared stages from construction to destruction. OnClearStage gives
 * DailyChallengeLevelUp the round and a callback, and that callback leads to OnBuffSelected, which
 * dispatches the id.
 */
#include "features/dailychallenge/battle/ChallengeLevelUpSystem.h"

#include <utility>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "core/NotNullReference.h"
#include "dungeon/signals/StageSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/battle/DailyChallengeLevelUp.h"

namespace features {

ChallengeLevelUpSystem::ChallengeLevelUpSystem(Services services)
    : services(std::move(services)), self(std::make_shared<ChallengeLevelUpSystem*>(this)) {
    // The checks go through this->services because the parameter of the same name has been moved
    // from.
    core::NotNullReference::Check(this->services.config.get(), "DailyChallengeConfig");
    core::NotNullReference::Check(this->services.stageClear.get(), "OnDungeonStageClearSignal");
    core::NotNullReference::Check(this->services.showPopup.get(), "ShowChallengeSelectBuffPopupSignal");
    core::NotNullReference::Check(this->services.selectBuff.get(), "SelectChallengeBuffSignal");
    core::NotNullReference::Check(this->services.random, "BattleRandom");
    // Subscribing comes after the checks: a constructor that throws runs no destructor, so a
    // listener added earlier would never be removed.
    this->services.stageClear->AddListener(
        dungeon::OnDungeonStageClearSignal::Listener(this, &ChallengeLevelUpSystem::OnClearStage));
}

ChallengeLevelUpSystem::~ChallengeLevelUpSystem() {
    services.stageClear->RemoveListener(
        dungeon::OnDungeonStageClearSignal::Listener(this, &ChallengeLevelUpSystem::OnClearStage));
}

void ChallengeLevelUpSystem::OnClearStage(int32_t stageOrder) {
    const config::DailyChallengeConfig::Round* round = services.config->GetRoundByStageOrder(stageOrder);
    if (round == nullptr || !round->IsLevelUpRound()) return;
    // The callback holds a weak pointer, so it does not keep self alive. Once the system is
    // destroyed, lock() gives null, where a captured this would dangle.
    const std::weak_ptr<ChallengeLevelUpSystem*> alive = self;
    auto onFinished = [alive](int32_t buffId) {
        if (const auto system = alive.lock()) (*system)->OnBuffSelected(buffId);
    };
    DailyChallengeLevelUp(*round, std::move(onFinished),
                          {services.showPopup.get(), services.config->GetConfigConstants().maxBuffOptions,
                           services.random})
        .Execute();
}

void ChallengeLevelUpSystem::OnBuffSelected(int32_t buffId) { services.selectBuff->Dispatch({buffId}); }

}  // namespace features
