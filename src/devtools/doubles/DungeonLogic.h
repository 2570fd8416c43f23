#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/factory/DungeonPartRegistry.h"

namespace platform::engine {
class AssetStore;
class Input;
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace config {
class ConfigManager;
namespace Configs {
class DungeonConfig;
}
}  // namespace config

namespace skills {
class BattleRandom;
}

namespace dungeon {
class DefaultEnvironment;
class Dungeon;
class GameObjectCharacter;
}  // namespace dungeon

namespace devtools {

class BenchSpawner;
class KeyboardDungeonDriver;

// The dungeon of a real level, driven from the keyboard (see
// KeyboardDungeonDriver): the shipped tables and the level's scene template
// (its DungeonConfigInspector and its gate objects) make its definition,
// which the dungeon factory builds through the game's stage parts. The hero
// is a new object named "Character" at the origin.
class DungeonLogic {
public:
    // levelTemplatePath is the level's template among the assets, such as
    // "MapConfig/Map1/Spawner/node_01"; the scene's component registry must
    // know the level-template components. All given outlive the bench.
    DungeonLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene,
                 platform::engine::AssetStore& assets, std::string levelTemplatePath);
    ~DungeonLogic();
    DungeonLogic(const DungeonLogic&) = delete;
    DungeonLogic& operator=(const DungeonLogic&) = delete;

    // The scene's start: the tables, the level, the environment over its
    // gates, then the level's dungeon, logged, started up and started.
    // Throws when the level cannot be loaded, has no DungeonConfigInspector,
    // defines no dungeon or lacks one of its dungeon's gate objects; the
    // factory's errors (an unknown class name) pass through.
    void Start();
    void Update(float dt);

    dungeon::Dungeon& Dungeon() { return *dungeon; }
    dungeon::DefaultEnvironment& Environment() { return *defaultEnvironment; }
    platform::engine::SceneObject& HeroObject() { return *heroObject; }

private:
    const platform::engine::Input& keyboard;
    platform::engine::Scene& scene;
    platform::engine::AssetStore& assets;
    std::string levelTemplatePath;
    std::unique_ptr<config::ConfigManager> configs;
    std::unique_ptr<config::Configs::DungeonConfig> dungeonConfigAdapter;
    std::unique_ptr<skills::BattleRandom> battleRandom;
    std::unique_ptr<BenchSpawner> spawner;
    platform::engine::SceneObject* heroObject = nullptr;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::vector<platform::engine::SceneObject*> gates;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    dungeon::DungeonPartRegistry registry = dungeon::DungeonPartRegistry::WithShippedGates();
    std::unique_ptr<dungeon::Dungeon> dungeon;
    std::unique_ptr<KeyboardDungeonDriver> driver;
};

}  // namespace devtools
