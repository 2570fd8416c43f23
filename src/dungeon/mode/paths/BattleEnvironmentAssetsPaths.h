#pragma once

#include <memory>
#include <string>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"

// Each battle mode's scenery paths. Every object reads one row of its mode's
// table, held by reference: the row must outlive the object.
namespace dungeon {

// The adventure's (and the trial modes') dungeon row: the map's own folder.
class AdventureBattleEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    explicit AdventureBattleEnvironmentAssetsPath(const config::Dungeon& info) : info(info) {}

    // "MapConfig/Map<mapId>" for a scenario row, "MapConfig/Tutorial" for a
    // tutorial row; any other mode throws std::logic_error "Undefine <MODE>".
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

// A tower floor, under "MapConfig/Tower" (layouts in its "Floor" folder).
class BloodyTowerEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Tower";

    explicit BloodyTowerEnvironmentAssetsPath(const config::BloodyTowerFloorInfo& info) : info(info) {}

    std::string CameraPath() override;
    std::string TerrainPath() override;
    std::string TerrainColliderPath() override;
    std::string PrefabConfigMonsterSpawnPath() override;
    std::string StageCameraPath() override;
    std::string EnvironmentInfluenecConfigPath() override;
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

private:
    const config::BloodyTowerFloorInfo& info;
};

// A challenge map, under "MapConfig/Daily" (layouts in its "Dungeon" folder).
class DailyChallengeEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Daily";

    explicit DailyChallengeEnvironmentAssetsPath(const config::DailyChallengeConfig::Dungeon& dungeon)
        : dungeon(dungeon) {}

    std::string CameraPath() override;
    std::string TerrainPath() override;
    std::string TerrainColliderPath() override;
    std::string PrefabConfigMonsterSpawnPath() override;
    std::string StageCameraPath() override;
    std::string EnvironmentInfluenecConfigPath() override;
    // The inspector is handed on only when it is the challenge's own kind.
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

private:
    const config::DailyChallengeConfig::Dungeon& dungeon;
};

// A raid room, under "MapConfig/Raid" (layouts in its "Room" folder).
class RaidBossEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Raid";

    explicit RaidBossEnvironmentAssetsPath(const config::RaidBossConfig::Room& roomInfo) : roomInfo(roomInfo) {}

    std::string CameraPath() override;
    std::string TerrainPath() override;
    std::string TerrainColliderPath() override;
    std::string PrefabConfigMonsterSpawnPath() override;
    std::string StageCameraPath() override;
    std::string EnvironmentInfluenecConfigPath() override;
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

private:
    const config::RaidBossConfig::Room& roomInfo;
};

}  // namespace dungeon
