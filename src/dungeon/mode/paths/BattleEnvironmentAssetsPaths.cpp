#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/fighters/RequiredTable.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace dungeon {
namespace {

constexpr const char* kCameraFolder = "MapConfig/Camera/";
constexpr const char* kInfluenceFolder = "MapConfig/Influence/";

// "<folder>/<kind>/<id>", the layout every fixed-folder mode uses.
std::string InModeFolder(const char* folder, const char* kind, const std::string& id) {
    return fmt::format("{0}/{1}/{2}", folder, kind, id);
}

}  // namespace

// Adventure

std::string AdventureBattleEnvironmentAssetsPath::MapConfigFolder(const config::Dungeon& info) {
    const config::DungeonMode mode = info.GetMode();
    switch (mode) {
        case config::DungeonMode::SCENARIO:
            return fmt::format("MapConfig/Map{0}", info.mapId);
        case config::DungeonMode::TUTORIAL:
            return "MapConfig/Tutorial";
        default:
            throw core::InvalidOperationError("Undefine " + helpers::EnumToString(mode));
    }
}

std::string AdventureBattleEnvironmentAssetsPath::CameraPath() { return kCameraFolder + info.cameraId; }
std::string AdventureBattleEnvironmentAssetsPath::TerrainPath() {
    return MapConfigFolder(info) + "/Terrain/" + info.terrainId;
}
std::string AdventureBattleEnvironmentAssetsPath::TerrainColliderPath() {
    return MapConfigFolder(info) + "/TerrainCollider/" + info.terrainColliderId;
}
std::string AdventureBattleEnvironmentAssetsPath::PrefabConfigMonsterSpawnPath() { return info.nodeSpawner; }
std::string AdventureBattleEnvironmentAssetsPath::StageCameraPath() {
    return MapConfigFolder(info) + "/StageCamera/" + info.stageCameraId;
}
std::string AdventureBattleEnvironmentAssetsPath::EnvironmentInfluenecConfigPath() {
    return kInfluenceFolder + info.movementInfluenceId;
}

std::unique_ptr<config::Configs::DungeonConfig> AdventureBattleEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    return config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::DungeonConfigToRawDungeonConfigAdapter>(
            config::RequiredTable<config::DungeonConfig>(configManager)),
        dungeonConfigInspector);
}

// The fixed-folder modes: tower, daily challenge, raid

std::string ModeFolderEnvironmentAssetsPath::CameraPath() { return kCameraFolder + row.cameraId; }
std::string ModeFolderEnvironmentAssetsPath::TerrainPath() { return InModeFolder(folder, "Terrain", row.terrainId); }
std::string ModeFolderEnvironmentAssetsPath::TerrainColliderPath() {
    return InModeFolder(folder, "TerrainCollider", row.terrainColliderId);
}
std::string ModeFolderEnvironmentAssetsPath::PrefabConfigMonsterSpawnPath() {
    return InModeFolder(folder, layoutFolder, row.nodeSpawner);
}
std::string ModeFolderEnvironmentAssetsPath::StageCameraPath() {
    return InModeFolder(folder, "StageCamera", row.stageCameraId);
}
std::string ModeFolderEnvironmentAssetsPath::EnvironmentInfluenecConfigPath() {
    return kInfluenceFolder + row.movementInfluenceId;
}

std::unique_ptr<config::Configs::DungeonConfig> BloodyTowerEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    return config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::BloodyTowerConfigToRawDungeonConfigAdapter>(
            config::RequiredTable<config::BloodyTowerConfig>(configManager)),
        dungeonConfigInspector);
}

std::unique_ptr<config::Configs::DungeonConfig> DailyChallengeEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    return config::MixDungeonConfigAdapter::Create<config::DailyChallengeDungeonConfigAdapter>(
        std::make_unique<config::DailyChallengeConfigToRawDungeonConfigAdapter>(
            config::RequiredTable<config::DailyChallengeConfig>(configManager)),
        dynamic_cast<const config::DailyChallengeConfigInspector*>(dungeonConfigInspector));
}

std::unique_ptr<config::Configs::DungeonConfig> RaidBossEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    return config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::RaidBossConfigToRawDungeonConfigAdapter>(
            config::RequiredTable<config::RaidBossConfig>(configManager)),
        dungeonConfigInspector);
}

}  // namespace dungeon
