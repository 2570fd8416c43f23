#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// Run once when the battle scene's context starts: the run's record, skill
// cooldowns, signal registry, configuration cache, observer, obtained-item
// notices and input mapping go to the blackboard, then the mode's set-up
// sequence starts (FinishLoadDungeonSignal).
class DungeonStartCommand final : public platform::inject::Command<> {
public:
    explicit DungeonStartCommand(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace dungeon
