#pragma once

#include <functional>

#include "platform/inject/Command.h"

namespace core {
class RoutineRunner;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class IBattleModeLogic;
struct DisableInputAndAISignal;

// The battle held still while the mode's opening plays: a routine (stopped
// with the scene) switches the dungeon, input, movement, damage, monster AI,
// skill and state-machine systems off and input and AI off, runs the mode's
// start effect to its end, switches them all on again in the same order,
// input and AI on, then runs the prepare signal's finish.
class DungeonPrepareCmd final : public platform::inject::Command<std::function<void()>> {
public:
    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        DungeonService* board = nullptr;
        DisableInputAndAISignal* stopAllAiSignal = nullptr;
        core::RoutineRunner* routines = nullptr;
        // Handed to the start effect: the one the blackboard keeps.
        platform::inject::InjectionBinder* injectionBinder = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit DungeonPrepareCmd(Services services);
    explicit DungeonPrepareCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::function<void()> finish) override;

private:
    Services services;
};

}  // namespace dungeon
