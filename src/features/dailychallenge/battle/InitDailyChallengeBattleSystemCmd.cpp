/*
 * Swaps the standard move to the next stage for the daily challenge's own pacing between rounds.
 * The binder constructor collects the battle's services, and Run later turns them into two update
 * systems inside the battle's entity world. Both systems share the challenge table and the
 * stage-clear signal, which is how each can follow the end of a round. The standard next-stage
 * system must already be registered when Run starts.
 */
#include "features/dailychallenge/battle/InitDailyChallengeBattleSystemCmd.h"

#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/SystemManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundSystem.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/dailychallenge/battle/ChallengeLevelUpSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

// The base class is initialised first, so it reads sceneLoader before services is moved into the
// member.
InitDailyChallengeBattleSystemCmd::InitDailyChallengeBattleSystemCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

// The lambda is called on the spot to build the Services, so the work is delegated to the other
// constructor and the binder is not kept.
InitDailyChallengeBattleSystemCmd::InitDailyChallengeBattleSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeBattleSystemCmd([&binder] {
          const auto scene = dungeon::BattleSceneServices::Of(binder);
          const auto playState = binder.TryGet<dungeon::GameStaticData>();
          // The scene and the resources are kept as bare pointers: this command does not own them,
          // and they must stay alive elsewhere until the systems are done with them.
          return Services{scene.board,
                          scene.battleField,
                          binder.TryGet<platform::engine::Scene>().get(),
                          binder.TryGet<core::ResourcesLoader>().get(),
                          playState ? playState->GetConfigManager() : nullptr,
                          binder.Get<dungeon::OnEnterDungeonStageSignal>(),
                          binder.Get<dungeon::OnDungeonStageClearSignal>(),
                          binder.Get<dungeon::DungeonWinSignal>(),
                          binder.Get<ShowChallengeSelectBuffPopupSignal>(),
                          binder.Get<SelectChallengeBuffSignal>(),
                          scene.sceneLoader};
      }()) {}

void InitDailyChallengeBattleSystemCmd::Run() {
    using core::ExecutionType;
    using core::GameLoopType;
    // The board, the field, the world and the table are all resolved before any system is changed,
    // because the steps below build on them.
    dungeon::DungeonService& board = dungeon::Required(services.board, "DungeonService");
    dungeon::BattleField& field = dungeon::Required(services.battleField, "BattleField");
    core::EntityWorld& world = dungeon::Required(
        board.GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD), "EntityWorld");
    const auto config = dungeon::Required(services.configManager.get(), "ConfigManager")
                            .GetConfig<config::DailyChallengeConfig>();
    dungeon::Required(config.get(), "DailyChallengeConfig");
    core::SystemManager& systems = world.SystemManager();
    // The standard system is switched off but stays registered. Left on, it would act on a cleared
    // stage alongside the challenge's own systems.
    dungeon::Required(systems.GetSystem<dungeon::DungeonEffectGoNextStageSystem>(), "DungeonEffectGoNextStageSystem")
        .SetEnable(false);
    systems.SetSystem(std::make_unique<dungeon::ChallengeEffectWaitNextRoundSystem>(
                          dungeon::ChallengeEffectWaitNextRoundSystem::Services{
                              services.scene, services.resources, config, services.enterStage, services.stageClear,
                              services.dungeonWin}),
                      GameLoopType::Update, dungeon::ChallengeEffectWaitNextRoundSystem::kLayer,
                      ExecutionType::Synchronous);
    // The level-up system gets the address of the field's generator, so its card draws advance the
    // battle's own random sequence. The battle field must therefore outlive this system.
    systems.SetSystem(std::make_unique<ChallengeLevelUpSystem>(ChallengeLevelUpSystem::Services{
                          config, services.stageClear, services.showPopup, services.selectBuff, &field.random}),
                      GameLoopType::Update, ChallengeLevelUpSystem::kLayer, ExecutionType::Synchronous);
}

}  // namespace features
