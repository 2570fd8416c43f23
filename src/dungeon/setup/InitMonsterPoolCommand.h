#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
class LoadedMonsterPrefabs;

// A set-up step: turns the monster templates the skill preload loaded into
// the battle's monster pool, makes each template's copies at once and puts
// them back, then publishes the pool (bound unnamed, and on the blackboard
// under MONSTER_ASSET_POOL as MonsterPool*). Synchronous.
class InitMonsterPoolCommand final : public DungeonSetupCommand {
public:
    struct Services {
        // Bound by the skill preload as "LoadedMonsterPrefabs".
        std::shared_ptr<const LoadedMonsterPrefabs> monsterPrefabs;
        platform::engine::Scene* scene = nullptr;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        DungeonService* board = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitMonsterPoolCommand(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}
    explicit InitMonsterPoolCommand(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
