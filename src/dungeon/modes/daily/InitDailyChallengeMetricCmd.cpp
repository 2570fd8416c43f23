/*
 * Turns the scene's stage signals into analytics events: entering a stage reports a round start,
 * and clearing it reports a round passed. Run only adds the two listeners; the hero is looked up
 * anew when a signal fires, while the difficulty is fixed at set-up.
 */
#include "dungeon/modes/daily/InitDailyChallengeMetricCmd.h"

#include <utility>

#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

// The base reads sceneLoader first, before the member takes the parameter's contents.
InitDailyChallengeMetricCmd::InitDailyChallengeMetricCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

InitDailyChallengeMetricCmd::InitDailyChallengeMetricCmd(const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeMetricCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          return Services{dynamic_cast<DailyChallengeModeLogic*>(scene.battleModeLogic),
                          binder.TryGet<Metric>(),
                          binder.TryGet<HeroInventory>(),
                          binder.Get<OnDungeonStageClearSignal>(),
                          binder.Get<OnEnterDungeonStageSignal>(),
                          scene.sceneLoader};
      }()) {}

void InitDailyChallengeMetricCmd::Run() {
    const DailyChallengeModeLogic& mode = Required(services.battleModeLogic, "DailyChallengeModeLogic");
    OnDungeonStageClearSignal& stageClear = Required(services.stageClear.get(), "OnDungeonStageClearSignal");
    OnEnterDungeonStageSignal& enterStage = Required(services.enterStage.get(), "OnEnterDungeonStageSignal");
    // Metric and hero inventory are optional, so without either one the step ends with no
    // listeners. The mode and both signals are checked earlier and are required even then.
    if (!services.metric || !services.heroes) return;
    // Copied into the listeners by value, so they need no reference to the mode.
    const config::ScenarioDifficulty difficulty = mode.Dungeon().GetDifficulty();
    // The signals hold the facades for as long as they live.
    stageClear.AddListener([metric = services.metric, heroes = services.heroes, difficulty](int32_t stageOrder) {
        // Without a hero at this moment the event is skipped, but the listener stays and later
        // rounds can still be reported.
        if (const userdata::MainCharacterData* hero = heroes->GetMainCharacterData())
            metric->SendEventWarPassRound(*hero, difficulty, stageOrder);
    });
    enterStage.AddListener([metric = services.metric, heroes = services.heroes, difficulty](int32_t stageOrder) {
        if (const userdata::MainCharacterData* hero = heroes->GetMainCharacterData())
            metric->SendEventWarStartRound(*hero, difficulty, stageOrder);
    });
}

}  // namespace dungeon
