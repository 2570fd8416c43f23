#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/SceneLoader.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;

// The scene logic of a battle. Its step seeds the engine's generator with the
// battle's seed and logs it ("Start load battle scene " and the seed, at
// error level), lets the mode start loading and records the mode in the play
// state. Loading builds the root objects of "scenes/" + the scene's name
// (data/scenes/Dungeon.json: a list of root objects in the template format)
// and starts the battle scene's context on its DungeonContextView.
class BattleScene final : public SceneLogic {
public:
    struct Services {
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        GameStaticData* playState = nullptr;
        platform::inject::Context* applicationContext = nullptr;
    };

    BattleScene(std::string sceneName, std::shared_ptr<IBattleModeLogic> battleModeLogic, int32_t battleSeed,
                Services services);

    const std::string& SceneName() const override { return sceneName; }
    void OnStartLoad() override;
    // Throws naming the scene file when it is missing or malformed, or has
    // no DungeonContextView.
    void LoadDirect() override;
    // Destroys every root made since the load began (the scene's own, and
    // what the battle placed at the root: its map, gates, fighters and
    // effect pools) and the popup cameras the battle made; the roots there
    // before the load stay.
    void Unload() override;

    int32_t BattleSeed() const { return battleSeed; }

private:
    std::string sceneName;
    std::shared_ptr<IBattleModeLogic> battleModeLogic;
    int32_t battleSeed;
    Services services;
    // The ids of the roots there before the load.
    std::vector<uint64_t> rootsBefore;
};

}  // namespace dungeon
