/*
 * Runs the closing steps of a lost battle in one synchronous pass, with the run record and the
 * entity world looked up on the board at the time of the loss. The binder constructor gathers the
 * services and delegates to the checking constructor, so Execute can use every pointer without
 * testing it again.
 */
#include "dungeon/death/LoseBattleCmd.h"

#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

config::ConfigManager* ConfigsOf(const platform::inject::InjectionBinder& binder) {
    // A missing play state becomes a null manager here, which the checking constructor then
    // reports as "configManager". Only a raw pointer leaves this function, so something else has
    // to keep the manager alive while the command is in use.
    const auto playState = binder.Get<GameStaticData>();
    return playState ? playState->GetConfigManager().get() : nullptr;
}

}  // namespace

LoseBattleCmd::LoseBattleCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.disableInputAndAiSignal, "DisableInputAndAiSignal");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.battleModeLogic, "BattleModeLogic");
    core::NotNullReference::Check(services.metric, "metric");
    core::NotNullReference::Check(services.configManager, "configManager");
}

LoseBattleCmd::LoseBattleCmd(const platform::inject::InjectionBinder& binder)
    : LoseBattleCmd(Services{binder.Get<DisableInputAndAISignal>().get(), binder.Get<DungeonService>().get(),
                             binder.Get<IBattleModeLogic>().get(), binder.Get<Metric>().get(), ConfigsOf(binder)}) {}

void LoseBattleCmd::Execute(battle::DungeonLoseReason reason) {
    DungeonService& board = *services.board;
    auto* record = board.GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    // Both entries are checked before the first side effect: if one is missing, this throws while
    // input is still on and the run is not yet marked as ended.
    core::NotNullReference::Check(record, "DungeonDataManager");
    core::NotNullReference::Check(world, "EntityWorld");
    services.disableInputAndAiSignal->Dispatch(true);
    record->SetDungeonEnd();
    SetDungeonSystemEnabled(*world, false);
    services.battleModeLogic->OnDungeonLoseLogic().OnExcute(*services.metric, *services.configManager, reason);
}

}  // namespace dungeon
