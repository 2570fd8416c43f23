/*
 * Registers the round rewards of the daily challenge in the battle's entity world. The binder
 * constructor gathers the scene services, the reward table and the reward rolls. Run then takes
 * the entity world, the scene's binder and the run's records from the board, fills the reward
 * system's services with them and adds the system to the update loop. The board entries must
 * therefore be in place before Run is called.
 */
#include "features/dailychallenge/InitDailyChallengeRewardSystemCmd.h"

#include <utility>

#include "core/ecs/EntityWorld.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/StageSignals.h"
#include "features/dailychallenge/ChallengeRewardSystem.h"
#include "features/dailychallenge/DailyChallengeUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

InitDailyChallengeRewardSystemCmd::InitDailyChallengeRewardSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeRewardSystemCmd([&binder] {
          // The lambda runs at once, so that one BattleSceneServices lookup can fill several
          // members before the other constructor is called.
          const auto scene = dungeon::BattleSceneServices::Of(binder);
          return Services{scene.board, scene.battleField, scene.battleModeLogic, scene.sceneLoader,
                          DailyChallengeUtils::GetRewardConfig(), RandomRewardRolls::Of(binder)};
      }()) {}

void InitDailyChallengeRewardSystemCmd::Run() {
    using Keys = dungeon::DungeonService::Keys;
    dungeon::DungeonService& board = dungeon::Required(services.board, "DungeonService");
    dungeon::BattleField& field = dungeon::Required(services.battleField, "BattleField");
    dungeon::IBattleModeLogic& mode = dungeon::Required(services.battleModeLogic, "IBattleModeLogic");
    core::EntityWorld& world = dungeon::Required(board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    platform::inject::InjectionBinder& sceneBinder = dungeon::Required(
        board.GetEntry<platform::inject::InjectionBinder*>(dungeon::DungeonService::INJECTION_BINDER), "InjectionBinder");
    ChallengeRewardSystem::Services rewards;
    // The signal comes from the binder stored on the board, not from the one the command was
    // constructed with.
    rewards.stageClear = sceneBinder.Get<dungeon::OnDungeonStageClearSignal>();
    rewards.rewards = services.rewards;
    rewards.record = board.GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    rewards.notices =
        board.GetEntry<dungeon::DungeonEquipmentObtainedNotifyCache*>(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE);
    // A pointer, not a copy: reward draws advance this very generator, so it has to stay alive for
    // as long as the system draws.
    rewards.random = &field.random.GeneratorInCurrentState();
    rewards.rolls = services.rolls;
    // The services are moved into the system, so each field has to be set before this statement.
    // The difficulty is the one the mode reports when the step runs.
    world.SystemManager().SetSystem(
        std::make_unique<ChallengeRewardSystem>(mode.CurrentlyEnterDungeonInfo().GetDifficulty(), std::move(rewards)),
        core::GameLoopType::Update, ChallengeRewardSystem::kLayer, core::ExecutionType::Synchronous);
}

}  // namespace features
