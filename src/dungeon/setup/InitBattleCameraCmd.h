#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace battle {
class CameraComponent;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step: the entity carrying the battle camera, driving the camera
// of the map's main camera object, stored on the blackboard under
// ENTITY_CAMERA. A map whose camera object has no camera fails the step.
class InitBattleCameraCmd : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitBattleCameraCmd(Services services) : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitBattleCameraCmd(const platform::inject::InjectionBinder& binder);

protected:
    // A mode's own camera rules, set before the camera is stored.
    virtual void ConfigureCamera(battle::CameraComponent& camera) {}

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
