#pragma once

#include "battle/DungeonLoseReason.h"
#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class GameStaticData;
class IBattleModeLogic;
class Metric;
struct DisableInputAndAISignal;

// Every lost battle ends here, whatever the mode: input and monster AI go
// off, the run is marked ended, the dungeon stops ticking (for good) and the
// mode's lose logic books the loss with its reason.
class LoseBattleCmd final : public platform::inject::Command<battle::DungeonLoseReason> {
public:
    struct Services {
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
        DungeonService* board = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        Metric* metric = nullptr;
        config::ConfigManager* configManager = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit LoseBattleCmd(Services services);
    // The configuration registry of the play state.
    explicit LoseBattleCmd(const platform::inject::InjectionBinder& binder);

    void Execute(battle::DungeonLoseReason reason) override;

private:
    Services services;
};

}  // namespace dungeon
