#pragma once

#include "battle/TerrainGround.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"

namespace config {
class DungeonConfigInspector;
}
namespace config::Configs {
class DungeonConfig;
}
namespace platform::engine {
class SceneObject;
}

namespace dungeon {

class MovementInfluenceByEnvironmentConfig;

// The map's loaded configuration objects for one run, filled as the
// environment loads and read by the battle systems, the dungeon driver and
// the camera and movement parts. It owns nothing: the scene objects belong
// to the battle scene, the components to their objects or loaded templates.
// Each read is null before its store; a store replaces the reference. The
// battle reads it as its DungeonConfigCache (the blackboard's "dungeonConfig"
// holds a battle::DungeonConfigCache*): the map's ground is the terrain
// collider.
class DungeonConfigCacheData final : public battle::DungeonConfigCache {
public:
    void CacheDungeonTerrain(platform::engine::SceneObject* terrain) { dungeonVisual = terrain; }
    platform::engine::SceneObject* GetDungeonTerrain() const { return dungeonVisual; }

    void CacheDungeonConfig(const config::Configs::DungeonConfig* config) { dungeonConfig = config; }
    const config::Configs::DungeonConfig* GetDungeonConfig() const { return dungeonConfig; }

    void CacheDungeonColliderConfig(const MapColliderBoundariesConfig* config) { dungeonColliderConfig = config; }
    const MapColliderBoundariesConfig* GetDungeonTerrainCollider() const override { return dungeonColliderConfig; }

    void CacheMovementInfluenceByEnvirnomentConfig(const MovementInfluenceByEnvironmentConfig* config) {
        movementInfluenceByEnvironmentConfig = config;
    }
    const MovementInfluenceByEnvironmentConfig* GetMovementInfluenceByEnvironmentConfig() const {
        return movementInfluenceByEnvironmentConfig;
    }

    void CacheDungeonStageCamera(platform::engine::SceneObject* stageCameras) { dungeonCameraConfig = stageCameras; }
    platform::engine::SceneObject* GetDungeonStageCamera() const { return dungeonCameraConfig; }

    void CacheDungeonMainCamera(platform::engine::SceneObject* camera) { mainCamera = camera; }
    platform::engine::SceneObject* GetDungeonMainCamera() const { return mainCamera; }

    void CacheDungeonConfigInspector(config::DungeonConfigInspector* inspector) {
        dungeonConfigInspector = inspector;
    }
    // Not const: a mode's layout hands out its spawn points one by one.
    config::DungeonConfigInspector* GetDungeonConfigInspector() const { return dungeonConfigInspector; }

private:
    platform::engine::SceneObject* dungeonVisual = nullptr;
    const config::Configs::DungeonConfig* dungeonConfig = nullptr;
    const MapColliderBoundariesConfig* dungeonColliderConfig = nullptr;
    const MovementInfluenceByEnvironmentConfig* movementInfluenceByEnvironmentConfig = nullptr;
    platform::engine::SceneObject* dungeonCameraConfig = nullptr;
    platform::engine::SceneObject* mainCamera = nullptr;
    config::DungeonConfigInspector* dungeonConfigInspector = nullptr;
};

}  // namespace dungeon
