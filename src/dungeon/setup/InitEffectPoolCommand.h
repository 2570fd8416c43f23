#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectPool.h"
#include "dungeon/setup/DungeonSetupCommand.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
class PreloadPool;
}  // namespace skills

namespace dungeon {

class DungeonService;

// A set-up step: the battle's effect pool over the templates the skill
// preload loaded and every template of the effect table. It loads the
// table's paths (each once; empty ones skipped), keeps each loaded template
// once by path, and when every load has answered builds the pool from the
// pooled templates, makes each one's initial copies and puts them back, and
// publishes it (bound unnamed, and on the blackboard under VFX_POOL as
// EffectPool*). A failed load is logged ("Cannot load prefab of path '{0}',
// error: '{1}'") and counts as answered; once the pool is built, the paths
// that failed take the player out of the battle with an error naming them.
// Holds the set-up sequence until the pool is built.
class InitEffectPoolCommand final : public DungeonSetupCommand {
public:
    struct Services {
        skills::PreloadPool* preloadPool = nullptr;
        core::ResourcesLoader* resourcesLoader = nullptr;
        const skills::HackToolsForEffector* effectTable = nullptr;
        platform::engine::Scene* scene = nullptr;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        DungeonService* board = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitEffectPoolCommand(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}
    explicit InitEffectPoolCommand(const platform::inject::InjectionBinder& binder);

    // The table's non-empty paths, each once, in table order.
    static std::vector<std::string> DistinctEffectPaths(const skills::HackToolsForEffector& effectTable);

private:
    void Run() override;
    void OnLoaded(const std::string& path, std::shared_ptr<const platform::engine::SceneTemplate> prefab);
    void OnFailed(const std::string& path, const std::string& error);
    void BuildPoolWhenAllAnswered();
    void BuildPool();

    Services services;
    std::vector<battle::PrefabItem> prefabs;
    std::vector<std::string> missingPaths;
    std::size_t total = 0;
    std::size_t answered = 0;
};

}  // namespace dungeon
