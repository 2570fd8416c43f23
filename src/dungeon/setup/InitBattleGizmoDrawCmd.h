#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// A set-up step: the debug-shape system (Update, layer 100, synchronous) and
// the entity whose renderer component collects the battle's debug shapes,
// stored on the blackboard under GIZMOS.
class InitBattleGizmoDrawCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        // Where the shapes are drawn.
        platform::engine::Scene* scene = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitBattleGizmoDrawCmd(Services services) : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitBattleGizmoDrawCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
