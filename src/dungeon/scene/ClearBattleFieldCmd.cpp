/*
 * Takes the battle field down from the outside in: first the time updates, then the entities, then
 * the blackboard they are found through. The services are checked once at construction, so Execute
 * uses them without further tests.
 */
#include "dungeon/scene/ClearBattleFieldCmd.h"

#include "battle/DungeonFrameTimeSubcribe.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ClearBattleFieldCmd::ClearBattleFieldCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.pauseDungeonTimeSignal, "pauseDungeonTimeSignal");
    core::NotNullReference::Check(services_.dungeonFrameTimeSubscribe, "dungeonFrameTimeSubscribe");
    core::NotNullReference::Check(services_.gameLoop, "gameLoop");
    core::NotNullReference::Check(services_.dungeonService, "dungeonService");
}

// Only raw pointers are kept and the command owns none of the services, so they must outlive it.
// Delegating to the other constructor puts these through the same null checks.
ClearBattleFieldCmd::ClearBattleFieldCmd(const platform::inject::InjectionBinder& injection)
    : ClearBattleFieldCmd(Services{
          injection.Get<PauseDungeonTimeSignal>().get(),
          injection.Get<battle::DungeonFrameTimeSubcribe>().get(),
          &injection.Get<core::DefaultSystem>("EntryDefaultSystem")->GetSubSystem<core::GameLoopSubSytem>(),
          injection.Get<DungeonService>().get(),
      }) {}

void ClearBattleFieldCmd::Execute() {
    core::DLog::Log("Clear battle field");
    services_.pauseDungeonTimeSignal->Dispatch(false);
    services_.dungeonFrameTimeSubscribe->UnSubcribeUpdate();
    services_.gameLoop->UnregisterSimTimeObserver(*services_.dungeonFrameTimeSubscribe);
    auto& board = *services_.dungeonService;
    // The world has to be fetched before the board is cleared, since the board's entry is the way
    // to reach it. A board without a world is simply cleared.
    if (auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD)) world->Clear();
    board.Clear();
}

}  // namespace dungeon
