#pragma once

#include <functional>

#include "battle/signals/DungeonSpawnSignals.h"
#include "core/signals/Signal.h"

namespace core {
class Entity;
}

namespace dungeon {

class IDungeonInterfaceLogic;

// Set-up, start and end of the battle scene. The hero's spawn announcement
// (battle::OnSpawnMainCharacterSignal) lives with the battle's spawn signals.

// The scene's context started: the run's managers go to the blackboard.
struct DungeonStartSignal : core::Signal<> {};
// The mode's ordered set-up sequence runs on it.
struct FinishLoadDungeonSignal : core::Signal<> {};
struct InitBattleCameraSignal : core::Signal<> {};
struct SpawnMainCharacterSignal : core::Signal<> {};
// The mode's opening; the callback runs when it has ended.
struct DungeonPrepareSignal : core::Signal<std::function<void()>> {};
struct OnDungeonStartSignal : core::Signal<> {};
struct InitDungeonInterfaceSignal : core::Signal<IDungeonInterfaceLogic*> {};
struct InitArenaInterfaceSignal : core::Signal<> {};
// The scene's context is being removed.
struct ClearBattleFieldSignal : core::Signal<> {};
// The pet's owner, once its pet has joined it.
struct OnSpawnPetOfEntitySignal : core::Signal<core::Entity*> {};

}  // namespace dungeon
