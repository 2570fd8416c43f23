#pragma once

namespace dungeon {

class DungeonService;
class IDungeonInterfaceLogic;

// Hands the mode's interface logic to the in-battle interface through the
// scene's InitDungeonInterfaceSignal (of the signal manager on the battle's
// blackboard; "dungeonSignalManager is null" without one).
void AnnounceDungeonInterface(DungeonService& board, IDungeonInterfaceLogic& logic);

}  // namespace dungeon
