#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

#include <memory>

namespace av {
class SoundManager;
}
namespace battle {
class DungeonFrameTimeSubcribe;
}
namespace config {
class ConfigManager;
}
namespace core {
class GameLoop;
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
class TimeSource;
}
namespace skills {
class HackToolsForEffector;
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
// the game loop. Where the application gives the scene, resources, clock,
// sounds, configuration and effect table, the battle's fighter parts are made with it.
class InitEntityWorldCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        battle::DungeonFrameTimeSubcribe* frameTime = nullptr;
        // The game-loop sub-system of the application's "EntryDefaultSystem".
        core::GameLoop* gameLoop = nullptr;
        SceneLoader* sceneLoader = nullptr;
        // What the fighter parts are made with; none made without all.
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        const platform::engine::TimeSource* time = nullptr;
        av::SoundManager* sounds = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        skills::HackToolsForEffector* effectTable = nullptr;
    };

    explicit InitEntityWorldCmd(Services services);
    explicit InitEntityWorldCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
