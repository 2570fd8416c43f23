#pragma once

#include <cstdint>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;

// The dungeon whose table row a run's record grades and rewards a win by:
// the adventure node entered last, except in the trial modes, which fight in
// a dungeon of their own and leave the player's node as it was.
int32_t RecordedDungeonOf(IBattleModeLogic& mode, GameStaticData& playState);

// Run once when the battle scene's context starts: the run's record, skill
// cooldowns, signal registry, configuration cache, observer, obtained-item
// notices and input mapping go to the blackboard, then the mode's set-up
// sequence starts (FinishLoadDungeonSignal).
class DungeonStartCommand : public platform::inject::Command<> {
public:
    explicit DungeonStartCommand(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace dungeon
