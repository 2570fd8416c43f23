#pragma once

#include <memory>
#include <string>

namespace config {
class ConfigManager;
class DungeonConfigInspector;
}  // namespace config
namespace config::Configs {
class DungeonConfig;
}

namespace dungeon {

// Where a mode's battle scenery comes from, in the order it loads: resource
// paths of the map's main camera, terrain, terrain collider, stage layout,
// stage cameras and movement influence, and the run's dungeon definition.
class IBattleEnvironmentAssetsPath {
public:
    virtual ~IBattleEnvironmentAssetsPath() = default;
    virtual std::string CameraPath() = 0;
    virtual std::string TerrainPath() = 0;
    virtual std::string TerrainColliderPath() = 0;
    // The template carrying the dungeon's config inspector with its stage,
    // wave and spawn markers.
    virtual std::string PrefabConfigMonsterSpawnPath() = 0;
    virtual std::string StageCameraPath() = 0;
    virtual std::string EnvironmentInfluenecConfigPath() = 0;
    // The dungeon definition the dungeon factory reads, built from the mode's
    // table and the loaded stage layout's inspector (which must outlive it).
    virtual std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) = 0;
};

}  // namespace dungeon
