#include "features/dailychallenge/InitDailyChallengeRewardSystemCmd.h"

#include <utility>

#include "app/ports/CompanionsPort.h"
#include "app/ports/CraftingPort.h"
#include "app/ports/EquipmentInventoryPort.h"
#include "app/ports/ShellPorts.h"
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

namespace {

// The shell's rolls for the random rewards.
ChallengeRewardRolls RollsOf(const platform::inject::InjectionBinder& binder) {
    ChallengeRewardRolls rolls;
    const auto ports = binder.TryGet<app::ShellPorts>();
    if (!ports) return rolls;
    rolls.equipment = [equipment = ports->equipment](int32_t id) {
        return equipment ? equipment->GenerateEquipment(id, {}) : std::nullopt;
    };
    rolls.pet = [companions = ports->companions](int32_t id) {
        return companions ? companions->GeneratePet(id, -1) : std::nullopt;
    };
    rolls.rune = [crafting = ports->crafting](int32_t id) {
        return crafting ? crafting->GenerateRandomRune(id) : std::nullopt;
    };
    return rolls;
}

}  // namespace

InitDailyChallengeRewardSystemCmd::InitDailyChallengeRewardSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeRewardSystemCmd([&binder] {
          const auto scene = dungeon::BattleSceneServices::Of(binder);
          return Services{scene.board, scene.battleField, scene.battleModeLogic, scene.sceneLoader,
                          DailyChallengeUtils::GetRewardConfig(), RollsOf(binder)};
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
    rewards.stageClear = sceneBinder.Get<dungeon::OnDungeonStageClearSignal>();
    rewards.rewards = services.rewards;
    rewards.record = board.GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    rewards.notices =
        board.GetEntry<dungeon::DungeonEquipmentObtainedNotifyCache*>(Keys::DUNGEON_EQUIPMENT_OBTAINED_NOTIFY_CACHE);
    rewards.random = &field.random.GeneratorInCurrentState();
    rewards.rolls = services.rolls;
    world.SystemManager().SetSystem(
        std::make_unique<ChallengeRewardSystem>(mode.CurrentlyEnterDungeonInfo().GetDifficulty(), std::move(rewards)),
        core::GameLoopType::Update, ChallengeRewardSystem::kLayer, core::ExecutionType::Synchronous);
}

}  // namespace features
