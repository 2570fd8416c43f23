#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step: the entity carrying the battle camera, driving the camera
// of the map's main camera object, stored on the blackboard under
// ENTITY_CAMERA. A map whose camera object has no camera fails the step.
class InitBattleCameraCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitBattleCameraCmd(Services services) : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitBattleCameraCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
