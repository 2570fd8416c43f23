#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace battle {
class DungeonFrameTimeSubcribe;
}
namespace core {
class GameLoop;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step: the battle's entity world (not sorted, attributes
// processed, not all initialised), on the blackboard under ENTITY_WORLD and
// advanced by the scene's frame-time observer at every simulation step of
// the game loop.
class InitEntityWorldCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        battle::DungeonFrameTimeSubcribe* frameTime = nullptr;
        // The game-loop sub-system of the application's "EntryDefaultSystem".
        core::GameLoop* gameLoop = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitEntityWorldCmd(Services services);
    explicit InitEntityWorldCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
