#pragma once

#include <memory>
#include <string>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"
#include "platform/engine/Vector3.h"

namespace core {
class BlackBoard;
}
namespace platform::engine {
class Random;
}

// Each battle mode's scenery paths. Every object reads one row of its mode's
// table, held by reference: the row must outlive the object.
namespace dungeon {

// The adventure's (and the trial modes') dungeon row: the map's own folder.
class AdventureBattleEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    explicit AdventureBattleEnvironmentAssetsPath(const config::Dungeon& info) : info(info) {}

    // "MapConfig/Map<mapId>" for a scenario row, "MapConfig/Tutorial" for a
    // tutorial row; any other mode throws core::InvalidOperationError
    // "Undefine <MODE>".
    static std::string MapConfigFolder(const config::Dungeon& info);

    std::string CameraPath() override;
    std::string TerrainPath() override;
    std::string TerrainColliderPath() override;
    // The row holds the whole path.
    std::string PrefabConfigMonsterSpawnPath() override;
    std::string StageCameraPath() override;
    std::string EnvironmentInfluenecConfigPath() override;
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

private:
    const config::Dungeon& info;
};

// A mode whose maps all lie in one folder: "<folder>/Terrain/<terrainId>",
// "<folder>/TerrainCollider/...", "<folder>/StageCamera/..." and the stage
// layout "<folder>/<layoutFolder>/<nodeSpawner>".
class ModeFolderEnvironmentAssetsPath : public IBattleEnvironmentAssetsPath {
public:
    std::string CameraPath() final;
    std::string TerrainPath() final;
    std::string TerrainColliderPath() final;
    std::string PrefabConfigMonsterSpawnPath() final;
    std::string StageCameraPath() final;
    std::string EnvironmentInfluenecConfigPath() final;

protected:
    ModeFolderEnvironmentAssetsPath(const config::IDungeonInfo& row, const char* folder, const char* layoutFolder)
        : row(row), folder(folder), layoutFolder(layoutFolder) {}

private:
    const config::IDungeonInfo& row;
    const char* folder;
    const char* layoutFolder;
};

// A tower floor; its layouts lie in the "Floor" folder.
class BloodyTowerEnvironmentAssetsPath final : public ModeFolderEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Tower";

    explicit BloodyTowerEnvironmentAssetsPath(const config::BloodyTowerFloorInfo& info)
        : ModeFolderEnvironmentAssetsPath(info, MapConfigFolder, "Floor") {}

    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;
};

// A challenge map; its layouts lie in the "Dungeon" folder.
class DailyChallengeEnvironmentAssetsPath final : public ModeFolderEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Daily";

    explicit DailyChallengeEnvironmentAssetsPath(const config::DailyChallengeConfig::Dungeon& dungeon)
        : ModeFolderEnvironmentAssetsPath(dungeon, MapConfigFolder, "Dungeon") {}

    // The inspector is handed on only when it is the challenge's own kind.
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;
};

// A raid room; its layouts lie in the "Room" folder.
class RaidBossEnvironmentAssetsPath final : public ModeFolderEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Raid";

    explicit RaidBossEnvironmentAssetsPath(const config::RaidBossConfig::Room& roomInfo)
        : ModeFolderEnvironmentAssetsPath(roomInfo, MapConfigFolder, "Room") {}

    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

    // A spawn point for the hero or a companion: the room layout's points
    // handed out without repeats, drawn with the battle's generator, from the
    // run's configuration cache on the battle's blackboard.
    static platform::engine::Vector3 SpawnPosition(const core::BlackBoard& dungeonBlackBoard,
                                                   platform::engine::Random& battleRandom);
};

// A level designer's dungeon row, whose terrain, terrain collider, stage
// camera and stage layout are whole resource paths; its stages come from the
// level-design table.
class TestLevelDesignBattleEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    explicit TestLevelDesignBattleEnvironmentAssetsPath(const config::Dungeon& dungeon) : dungeon(dungeon) {}

    std::string CameraPath() override;
    std::string TerrainPath() override { return dungeon.terrainId; }
    std::string TerrainColliderPath() override { return dungeon.terrainColliderId; }
    std::string PrefabConfigMonsterSpawnPath() override { return dungeon.nodeSpawner; }
    std::string StageCameraPath() override { return dungeon.stageCameraId; }
    std::string EnvironmentInfluenecConfigPath() override;
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

private:
    const config::Dungeon& dungeon;
};

}  // namespace dungeon
