/*
 * Looks up the battle's signal manager on the blackboard at each call and dispatches the logic's
 * address, so the manager must be registered before a mode's Instantiate runs.
 */
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"

#include "core/NotNullReference.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"

namespace dungeon {

void AnnounceDungeonInterface(DungeonService& board, IDungeonInterfaceLogic& logic) {
    auto* signals = board.GetEntry<DungeonSignalManager*>(DungeonService::Keys::DUNGEON_SIGNAL_MANAGER);
    core::NotNullReference::Check(signals, "dungeonSignalManager");
    signals->InitDungeonInterfaceSignal->Dispatch(&logic);
}

}  // namespace dungeon
