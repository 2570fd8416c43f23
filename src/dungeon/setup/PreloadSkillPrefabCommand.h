#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/setup/PreloadSkillPrefab.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// A set-up step: binds the hero's fighter data (unnamed) and runs the skill
// preload for the battle mode's hero, holding the set-up sequence until the
// preload completes. Paths that failed to load take the player out of the
// battle with an error naming them instead.
class PreloadSkillPrefabCommand final : public DungeonSetupCommand {
public:
    struct Services {
        PreloadSkillPrefab::Services preload;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit PreloadSkillPrefabCommand(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}
    // The hero is the one of the run's hero queries (HeroRunData on the
    // blackboard); the battle field's dungeon definitions.
    explicit PreloadSkillPrefabCommand(const platform::inject::InjectionBinder& binder);

    // The preload's services in a battle scene, for the hero of the run's
    // hero queries.
    static PreloadSkillPrefab::Services PreloadServicesOf(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
    std::shared_ptr<PreloadSkillPrefab> preloader;
};

}  // namespace dungeon
