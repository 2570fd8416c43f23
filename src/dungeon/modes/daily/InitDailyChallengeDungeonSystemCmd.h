#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DailyChallengeModeLogic;
class DungeonService;

// A set-up step of the daily challenge: the mode follows the run's stage
// events (OnStageCycle), so every stage's start names its round. Needs the
// run's dungeon model on the blackboard (InitDungeonSystemCmd) and the daily
// challenge as the battle's mode.
class InitDailyChallengeDungeonSystemCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        DailyChallengeModeLogic* mode = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitDailyChallengeDungeonSystemCmd(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitDailyChallengeDungeonSystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
