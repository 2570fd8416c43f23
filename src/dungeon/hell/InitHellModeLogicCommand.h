#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace battle {
class BattleSouls;
}
namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace platform::cloud {
class RemoteConfig;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class GameStaticData;

// A step of the adventure set-up, after the dungeon system: makes the run's
// hell-mode logic for the hero the battle plays (the blackboard's run data)
// with the game configuration's tombstone limit, lets it place the
// tombstones of the adventure dungeon entered, binds it unnamed in the
// battle's binder (as itself, the win's TombstoneSouls and HellModeLoss),
// keeps it on the blackboard under HELL_MODE_LOGIC (as HellModeLoss*) and
// adds its system to the entity world in layer 10. It does not wait for the
// tombstones to load.
class InitHellModeLogicCommand final : public DungeonSetupCommand {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configManager;
        core::ResourcesLoader* resourcesLoader = nullptr;
        GameStaticData* playState = nullptr;
        DungeonService* board = nullptr;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        platform::engine::Scene* scene = nullptr;
        const platform::cloud::RemoteConfig* remoteConfig = nullptr;
        // None: tombstones break without soul orbs.
        battle::BattleSouls* souls = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitHellModeLogicCommand(Services services);
    explicit InitHellModeLogicCommand(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
