#pragma once

#include <functional>

#include "battle/DungeonLoseReason.h"
#include "core/signals/Signal.h"
#include "dungeon/signals/DungeonSignalParameters.h"

namespace dungeon {

// Death, resurrection and loss.

struct DungeonFailedSignal : core::Signal<> {};
struct MainCharacterDeathSignal : core::Signal<> {};
struct DungeonLoseByTimeSignal : core::Signal<> {};
struct CheckDungeonCanResurrectionSignal : core::Signal<> {};
struct ShowdDungeonResurrectionPopupSignal : core::Signal<> {};
struct MainCharacterResurrectionSuccessSignal : core::Signal<> {};
struct LoseBattleSignal : core::Signal<battle::DungeonLoseReason> {};
struct ShowDungeonLosePopupSignal : core::Signal<ShowDungeonLosePopupParameters> {};
// What runs once the video has paid for keeping the run's resources.
struct WatchVodRetainResourcesSignal : core::Signal<std::function<void()>> {};
// True disables the input and the AI.
struct DisableInputAndAISignal : core::Signal<bool> {};
struct StopAllAISignal : core::Signal<bool> {};
// True enables the AI.
struct SetEnableAISignal : core::Signal<bool> {};
// True shows the warning mask.
struct SetEnableWarningMaskSignal : core::Signal<bool> {};
// The hero's current health divided by its maximum health.
struct UpdateMainCharacterHealthSignal : core::Signal<float> {};

}  // namespace dungeon
