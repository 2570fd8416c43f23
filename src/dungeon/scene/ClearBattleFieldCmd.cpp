#include "dungeon/scene/ClearBattleFieldCmd.h"

#include "battle/DungeonFrameTimeSubcribe.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoop.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ClearBattleFieldCmd::ClearBattleFieldCmd(const platform::inject::InjectionBinder& injection)
    : pauseDungeonTimeSignal(injection.Get<PauseDungeonTimeSignal>()),
      dungeonFrameTimeSubcribe(injection.Get<battle::DungeonFrameTimeSubcribe>()),
      gameLoop(injection.Get<core::GameLoop>()),
      dungeonService(injection.Get<DungeonService>()) {}

void ClearBattleFieldCmd::Execute() {
    core::DLog::LogError("Clear battle field");
    pauseDungeonTimeSignal->Dispatch(false);
    dungeonFrameTimeSubcribe->UnSubcribeUpdate();
    gameLoop->UnregisterSimTimeObserver(*dungeonFrameTimeSubcribe);
    if (auto* world = dungeonService->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD)) world->Clear();
    dungeonService->Clear();
}

}  // namespace dungeon
