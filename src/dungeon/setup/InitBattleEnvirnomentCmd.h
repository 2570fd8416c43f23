#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Asset;
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class IBattleEnvironmentAssetsPath;
class IBattleModeLogic;

// The first set-up step of every mode: loads the map's six environment
// resources through the mode's path object and holds the sequence until all
// have answered. The camera, terrain and terrain collider are copied into
// the scene; the stage layout, stage cameras and ground influence are kept
// as loaded, in one hidden instance each (the engine makes a template's
// components only on an instance). Each answer fills its own entry of the
// configuration cache. A load that fails, or a resource without the
// component it must carry, is logged and counts as answered; once all have
// answered, the step releases the sequence, or, when some failed, leaves
// the battle with an error naming every missing path.
class InitBattleEnvirnomentCmd final : public DungeonSetupCommand {
public:
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        BattleField* battleField = nullptr;
        platform::engine::Scene* scene = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitBattleEnvirnomentCmd(Services services);
    explicit InitBattleEnvirnomentCmd(const platform::inject::InjectionBinder& binder);

    // Loads still outstanding, plus one while they are being started.
    int32_t Pending() const { return stack; }
    // The paths that failed so far, in answer order.
    const std::vector<std::string>& MissingPaths() const { return missingPaths; }

private:
    using Arrival = std::function<void(const platform::engine::SceneTemplate&)>;

    void Run() override;
    void Load(const std::string& path, Arrival onArrival);
    void OnLoaded(const std::string& path, const std::shared_ptr<const platform::engine::Asset>& asset,
                  const Arrival& onArrival);
    void OnFailed(const std::string& path, const std::string& error);
    void Answered();

    platform::engine::SceneObject& InstantiateInScene(const platform::engine::SceneTemplate& loaded);
    platform::engine::SceneObject& KeepAsLoaded(const platform::engine::SceneTemplate& loaded);

    Services services;
    std::unique_ptr<IBattleEnvironmentAssetsPath> paths;
    int32_t stack = 1;
    std::vector<std::string> missingPaths;
};

}  // namespace dungeon
