#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class IBattleModeLogic;
struct DisableInputAndAISignal;

// A won run: the dungeon stops ticking (so it raises nothing more during
// the win ending), the run is marked ended, input and AI go off, then the
// mode's win logic runs.
class DungeonWinCommand final : public platform::inject::Command<> {
public:
    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        DungeonService* board = nullptr;
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit DungeonWinCommand(Services services);
    explicit DungeonWinCommand(const platform::inject::InjectionBinder& binder);

    // Throws "EntityWorld is null" / "DungeonDataManager is null" on a
    // blackboard without them (after the battle field was cleared).
    void Execute() override;

private:
    Services services;
};

}  // namespace dungeon
