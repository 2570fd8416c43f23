#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step after the HUD templates are loaded: the battle's HUD pool
// over the HUD parent, damage-text, effect-text, small-bar and medium-bar
// templates (in that order, ids from 1), warmed with five of each, bound
// unnamed and kept on the blackboard under HUD_ASSET_POOL; then the maker
// of fighters' HUDs, on the blackboard under FIGHTER_HUD, so every fighter
// spawned afterwards gets its HUD.
class InitHUDPoolCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        platform::engine::Scene* scene = nullptr;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitHUDPoolCmd(Services services) : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitHUDPoolCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
