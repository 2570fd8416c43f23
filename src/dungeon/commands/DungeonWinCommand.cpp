/*
 * Ends a won run in a fixed order, working on the entity world and data manager found on the
 * blackboard at that moment. The constructors check only the injected services; the two blackboard
 * entries are looked up anew on each execution, since they come and go with the battle field.
 */
#include "dungeon/commands/DungeonWinCommand.h"

#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

DungeonWinCommand::DungeonWinCommand(Services services) : services(services) {
    core::NotNullReference::Check(services.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.disableInputAndAiSignal, "DisableInputAndAiSignal");
}

DungeonWinCommand::DungeonWinCommand(const platform::inject::InjectionBinder& binder)
    : DungeonWinCommand(Services{binder.Get<IBattleModeLogic>().get(), binder.Get<DungeonService>().get(),
                                 binder.Get<DisableInputAndAISignal>().get()}) {}

void DungeonWinCommand::Execute() {
    DungeonService& board = *services.board;
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    auto* dataManager = board.GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    // Both checks come before the first change, so a missing entry throws with the systems still
    // running, the run not marked ended and no signal sent.
    core::NotNullReference::Check(world, "EntityWorld");
    core::NotNullReference::Check(dataManager, "DungeonDataManager");
    SetDungeonSystemEnabled(*world, false);
    dataManager->SetDungeonEnd();
    services.disableInputAndAiSignal->Dispatch(true);
    services.battleModeLogic->OnDungeonWinLogic().OnExcute();
}

}  // namespace dungeon
