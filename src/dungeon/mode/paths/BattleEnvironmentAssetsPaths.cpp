/*
 * Turns one dungeon row of a battle mode into the resource paths of its scenery, and the mode's
 * whole table into the definitions the run plays. The adventure derives its folder from the row,
 * the tower, daily challenge and raid share a fixed-folder base class, and level design mostly
 * returns the row's paths as they are. Every DungeonConfigAdapter goes through one template that
 * wraps the mode's table as raw dungeons and joins it with the given stage layout. The path
 * methods only build strings and load nothing.
 */
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"

#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/TerrainGround.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/fighters/RequiredTable.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "helpers/EnumNames.h"

namespace dungeon {
namespace {

// Cameras and influences lie in these common folders in every mode, unlike terrain, colliders and
// stage cameras, which depend on the mode or the row.
constexpr const char* kSceneryCameraFolder = "MapConfig/Camera/";
constexpr const char* kSceneryInfluenceFolder = "MapConfig/Influence/";

// The run's definition from a mode's table seen as raw dungeons and the
// loaded layout.
template <class RawSource, class Table, class Adapter = config::MixDungeonConfigAdapter, class Inspector>
std::unique_ptr<config::Configs::DungeonConfig> SceneryModeDefinition(config::ConfigManager& configManager,
                                                               const Inspector* inspector) {
    // The mode is chosen by the RawSource and Table arguments. Inspector is deduced from the
    // pointer's static type, so what a caller passes decides which type the adapter receives. The
    // raw source is handed over as a unique pointer, while the inspector stays a plain pointer
    // that the caller must keep alive.
    return config::MixDungeonConfigAdapter::Create<Adapter>(
        std::make_unique<RawSource>(config::RequiredTable<Table>(configManager)), inspector);
}

// "<folder>/<kind>/<id>", the layout every fixed-folder mode uses.
std::string SceneryInModeFolder(const char* folder, const char* kind, const std::string& id) {
    return fmt::format("{0}/{1}/{2}", folder, kind, id);
}

}  // namespace

// Adventure

std::string AdventureBattleEnvironmentAssetsPath::MapConfigFolder(const config::Dungeon& info) {
    const config::DungeonMode mode = info.GetMode();
    // Only the terrain, terrain collider and stage camera paths pass through here, so for a row of
    // another mode those three throw while the camera, layout and influence paths still work.
    switch (mode) {
        case config::DungeonMode::SCENARIO:
            return fmt::format("MapConfig/Map{0}", info.mapId);
        case config::DungeonMode::TUTORIAL:
            return "MapConfig/Tutorial";
        default:
            throw core::InvalidOperationError("Undefine " + helpers::EnumToString(mode));
    }
}

std::string AdventureBattleEnvironmentAssetsPath::CameraPath() { return kSceneryCameraFolder + info.cameraId; }
std::string AdventureBattleEnvironmentAssetsPath::TerrainPath() {
    // A scenario row with mapId 3 and terrainId "T1" gives "MapConfig/Map3/Terrain/T1", and a
    // tutorial row with the same terrain gives "MapConfig/Tutorial/Terrain/T1".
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
    return kSceneryInfluenceFolder + info.movementInfluenceId;
}

std::unique_ptr<config::Configs::DungeonConfig> AdventureBattleEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    // The inspector is passed under its base type, with the default adapter.
    return SceneryModeDefinition<config::DungeonConfigToRawDungeonConfigAdapter, config::DungeonConfig>(configManager,
                                                                                              dungeonConfigInspector);
}

// The fixed-folder modes: tower, daily challenge, raid

std::string ModeFolderEnvironmentAssetsPath::CameraPath() { return kSceneryCameraFolder + row.cameraId; }
std::string ModeFolderEnvironmentAssetsPath::TerrainPath() { return SceneryInModeFolder(folder, "Terrain", row.terrainId); }
std::string ModeFolderEnvironmentAssetsPath::TerrainColliderPath() {
    return SceneryInModeFolder(folder, "TerrainCollider", row.terrainColliderId);
}
std::string ModeFolderEnvironmentAssetsPath::PrefabConfigMonsterSpawnPath() {
    // The layout folder comes from the derived class: a tower floor with nodeSpawner "F1" gives
    // "MapConfig/Tower/Floor/F1", a raid room with the same value "MapConfig/Raid/Room/F1".
    return SceneryInModeFolder(folder, layoutFolder, row.nodeSpawner);
}
std::string ModeFolderEnvironmentAssetsPath::StageCameraPath() {
    return SceneryInModeFolder(folder, "StageCamera", row.stageCameraId);
}
std::string ModeFolderEnvironmentAssetsPath::EnvironmentInfluenecConfigPath() {
    return kSceneryInfluenceFolder + row.movementInfluenceId;
}

std::unique_ptr<config::Configs::DungeonConfig> BloodyTowerEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    // Same path as the adventure's, with the tower's table, so stage ids are resolved among the
    // tower's own rows.
    return SceneryModeDefinition<config::BloodyTowerConfigToRawDungeonConfigAdapter, config::BloodyTowerConfig>(
        configManager, dungeonConfigInspector);
}

std::unique_ptr<config::Configs::DungeonConfig> DailyChallengeEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    // The map's base layout (the first environment step) plays the table's
    // stages until the challenge's own step replaces it with the run's.
    const auto* runLayout = dynamic_cast<const config::DailyChallengeConfigInspector*>(dungeonConfigInspector);
    // A null inspector fails the cast as well and takes this branch. The inspector is then passed
    // on just as it came, under its base type, to the default adapter.
    if (runLayout == nullptr)
        return SceneryModeDefinition<config::DailyChallengeConfigToRawDungeonConfigAdapter, config::DailyChallengeConfig>(
            configManager, dungeonConfigInspector);
    // Passing runLayout instead of the base pointer gives the template the challenge's own
    // inspector type, which goes to the challenge's own adapter.
    return SceneryModeDefinition<config::DailyChallengeConfigToRawDungeonConfigAdapter, config::DailyChallengeConfig,
                                 config::DailyChallengeDungeonConfigAdapter>(configManager, runLayout);
}

std::unique_ptr<config::Configs::DungeonConfig> RaidBossEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    // The raid's inspector needs no cast here, as the definitions take it under its base type;
    // only SpawnPosition needs the room's own kind.
    return SceneryModeDefinition<config::RaidBossConfigToRawDungeonConfigAdapter, config::RaidBossConfig>(
        configManager, dungeonConfigInspector);
}

platform::engine::Vector3 RaidBossEnvironmentAssetsPath::SpawnPosition(const core::BlackBoard& dungeonBlackBoard,
                                                                 platform::engine::Random& battleRandom) {
    // The environment step must have put the configuration cache on the blackboard before anyone
    // asks for a spawn point. A null entry and a cache of another class both end in the null error
    // below.
    auto* cache = dynamic_cast<DungeonConfigCacheData*>(dungeonBlackBoard.GetEntry<battle::DungeonConfigCache*>(
        battle::DungeonBlackBoardName::DUNGEON_CACHE_CONFIG));
    if (cache == nullptr) throw core::NullReferenceError("The run's configuration cache is null");
    auto* room = dynamic_cast<config::RaidConfigInspector*>(cache->GetDungeonConfigInspector());
    // A cache that holds no inspector yet also lands here, since casting a null pointer gives
    // null, so this error can mean a missing layout as well as one of another mode.
    if (room == nullptr) throw core::InvalidCastError("The run's stage layout is not a raid room's");
    // Each call draws from the battle's generator, so the order in which the hero and companions
    // ask affects who gets which point.
    return room->GetSpawnPositon(battleRandom);
}

// Level design

std::string TestLevelDesignBattleEnvironmentAssetsPath::CameraPath() { return kSceneryCameraFolder + dungeon.cameraId; }
// The influence and the camera are the two ids that still get a common folder in front; the row's
// other paths are used whole.
std::string TestLevelDesignBattleEnvironmentAssetsPath::EnvironmentInfluenecConfigPath() {
    return kSceneryInfluenceFolder + dungeon.movementInfluenceId;
}

std::unique_ptr<config::Configs::DungeonConfig> TestLevelDesignBattleEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) {
    // Reads the level-design table instead of the adventure's, although both modes describe their
    // dungeon with the same row type.
    return SceneryModeDefinition<config::TestLevelDesignConfigToRawDungeonConfigAdapter,
                                 config::TestLevelDesignDungeonConfig>(configManager, dungeonConfigInspector);
}

}  // namespace dungeon
