#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace config::Configs {
class DungeonConfig;
}
namespace core {
class RoutineRunner;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step: the fourteen core battle systems, each for the Update loop,
// synchronous, on its layer, over the battle's own draws, step count and
// skill lookup; the movement system gets the map's ground influence when the
// map has one. The run's dungeon definitions become injectable.
class InitBattleFieldSystemCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        IBattleModeLogic* battleMode = nullptr;
        core::RoutineRunner* routineRunner = nullptr;
        // The scene's binder, where the definitions are bound.
        platform::inject::InjectionBinder* sceneBinder = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitBattleFieldSystemCmd(Services services);
    explicit InitBattleFieldSystemCmd(const platform::inject::InjectionBinder& binder);

    // The run's dungeon definitions from the configuration cache; throws
    // when the environment has not stored them.
    const config::Configs::DungeonConfig& GetDungeonConfig() const;

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
