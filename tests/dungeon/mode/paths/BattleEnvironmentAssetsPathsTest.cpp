/*
 * Checks the resource paths that each dungeon mode derives from its config row, and the stage list
 * it builds once the layout behind such a path is loaded. The first tests fill rows by hand and
 * only compare strings. The fixture tests go a full circle: a row comes from the game's tables,
 * the path object names a layout, the layout is instantiated into a scene, and its inspector is
 * passed back to the adapter of the same path object. Path objects refer to their row instead of
 * copying it, so a row has to outlive the object built on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/mode/paths/BattleEnvironmentAssetsPaths.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// The six asset fields every mode's row carries, each named after its field.
template <class Row>
Row RowWithIds(Row row) {
    // The values differ from each other, so a path built from the wrong field shows up as a
    // mismatch. nodeSpawner is left to the callers because its form depends on the mode.
    row.cameraId = "C1";
    row.terrainId = "T1";
    row.terrainColliderId = "TC1";
    row.stageCameraId = "SC1";
    row.movementInfluenceId = "I1";
    return row;
}

// For an adventure row nodeSpawner is already a whole resource path and comes back unchanged. The
// tower, daily and raid rows hold a bare name instead, which their class puts behind a folder.
config::Dungeon AdventureRow(const std::string& mode, int32_t mapId, const std::string& nodeSpawner) {
    config::Dungeon row = RowWithIds(config::Dungeon{});
    row.mode = mode;
    row.mapId = mapId;
    row.nodeSpawner = nodeSpawner;
    return row;
}

// One row of the path table. The factory returns the interface, so different classes can share one
// loop. The lambdas capture their config rows by reference and must run while those rows are in
// scope.
struct PathCase {
    const char* name;
    std::function<std::unique_ptr<IBattleEnvironmentAssetsPath>()> make;
    std::vector<std::string> expected;  // camera, terrain, collider, layout, stage camera, influence
};

// The order here must match PathCase::expected, because the two vectors are compared position by
// position.
std::vector<std::string> AllPaths(IBattleEnvironmentAssetsPath& paths) {
    return {paths.CameraPath(),       paths.TerrainPath(),     paths.TerrainColliderPath(),
            paths.PrefabConfigMonsterSpawnPath(), paths.StageCameraPath(), paths.EnvironmentInfluenecConfigPath()};
}

TEST(BattleEnvironmentAssetsPathTest, EachModeFindsItsSixResourcesInItsOwnFolders) {
    test_support::LogCapture log;
    const config::Dungeon scenario = AdventureRow("SCENARIO", 3, "MapConfig/Map3/Spawner/node_07");
    // Carries the same map id 3 as the scenario row, so getting the Tutorial folder instead of
    // Map3 shows that a tutorial ignores the map id.
    const config::Dungeon tutorial = AdventureRow("TUTORIAL", 3, "MapConfig/Tutorial/Spawner/tutorial");
    // STORY is not a known mode text. The row falls back to the scenario rule, and map id 2 gives
    // folders under MapConfig/Map2.
    const config::Dungeon unparsed = AdventureRow("STORY", 2, "any/whole/path");
    config::BloodyTowerFloorInfo floor = RowWithIds(config::BloodyTowerFloorInfo{});
    floor.nodeSpawner = "F12";
    config::DailyChallengeConfig::Dungeon daily = RowWithIds(config::DailyChallengeConfig::Dungeon{});
    daily.nodeSpawner = "D4";
    config::RaidBossConfig::Room room = RowWithIds(config::RaidBossConfig::Room{});
    room.nodeSpawner = "R2";

    // Camera and influence live in folders shared by the modes. Terrain, collider and stage camera
    // sit under the mode's own folder, and the spawner follows the class: floor name F12 becomes
    // MapConfig/Tower/Floor/F12, room name R2 becomes MapConfig/Raid/Room/R2.
    const PathCase cases[] = {
        {"scenario map 3",
         [&] { return std::make_unique<AdventureBattleEnvironmentAssetsPath>(scenario); },
         {"MapConfig/Camera/C1", "MapConfig/Map3/Terrain/T1", "MapConfig/Map3/TerrainCollider/TC1",
          "MapConfig/Map3/Spawner/node_07", "MapConfig/Map3/StageCamera/SC1", "MapConfig/Influence/I1"}},
        {"tutorial, whatever the map",
         [&] { return std::make_unique<AdventureBattleEnvironmentAssetsPath>(tutorial); },
         {"MapConfig/Camera/C1", "MapConfig/Tutorial/Terrain/T1", "MapConfig/Tutorial/TerrainCollider/TC1",
          "MapConfig/Tutorial/Spawner/tutorial", "MapConfig/Tutorial/StageCamera/SC1", "MapConfig/Influence/I1"}},
        {"a mode text that does not parse plays as a scenario",
         [&] { return std::make_unique<AdventureBattleEnvironmentAssetsPath>(unparsed); },
         {"MapConfig/Camera/C1", "MapConfig/Map2/Terrain/T1", "MapConfig/Map2/TerrainCollider/TC1", "any/whole/path",
          "MapConfig/Map2/StageCamera/SC1", "MapConfig/Influence/I1"}},
        {"tower floor",
         [&] { return std::make_unique<BloodyTowerEnvironmentAssetsPath>(floor); },
         {"MapConfig/Camera/C1", "MapConfig/Tower/Terrain/T1", "MapConfig/Tower/TerrainCollider/TC1",
          "MapConfig/Tower/Floor/F12", "MapConfig/Tower/StageCamera/SC1", "MapConfig/Influence/I1"}},
        {"daily challenge map",
         [&] { return std::make_unique<DailyChallengeEnvironmentAssetsPath>(daily); },
         {"MapConfig/Camera/C1", "MapConfig/Daily/Terrain/T1", "MapConfig/Daily/TerrainCollider/TC1",
          "MapConfig/Daily/Dungeon/D4", "MapConfig/Daily/StageCamera/SC1", "MapConfig/Influence/I1"}},
        {"raid room",
         [&] { return std::make_unique<RaidBossEnvironmentAssetsPath>(room); },
         {"MapConfig/Camera/C1", "MapConfig/Raid/Terrain/T1", "MapConfig/Raid/TerrainCollider/TC1",
          "MapConfig/Raid/Room/R2", "MapConfig/Raid/StageCamera/SC1", "MapConfig/Influence/I1"}},
    };
    for (const PathCase& c : cases) {
        auto paths = c.make();
        // Compares the six paths at once and names the case, since the loop would otherwise hide
        // which mode failed.
        EXPECT_EQ(AllPaths(*paths), c.expected) << c.name;
    }
}

TEST(BattleEnvironmentAssetsPathTest, PathsFollowTheRowTheyHold) {
    config::BloodyTowerFloorInfo floor = RowWithIds(config::BloodyTowerFloorInfo{});
    floor.nodeSpawner = "F1";
    BloodyTowerEnvironmentAssetsPath paths(floor);
    // The row changes after the path object was built. A copy taken in the constructor would still
    // answer F1.
    floor.nodeSpawner = "F2";
    EXPECT_EQ(paths.PrefabConfigMonsterSpawnPath(), "MapConfig/Tower/Floor/F2") << "the row is held, not copied";
}

TEST(BattleEnvironmentAssetsPathTest, AnAdventureRowOfAnotherModeHasNoMapFolder) {
    const config::Dungeon tower = AdventureRow("TOWER", 3, "MapConfig/Tower/Floor/floor_01");
    // Construction succeeds even for a mode without a folder; the refusal comes only when a path
    // that needs the folder is asked for. TOWER does not get the scenario fallback that the STORY
    // row gets.
    AdventureBattleEnvironmentAssetsPath paths(tower);
    for (const auto& folderPath : std::vector<std::function<std::string()>>{
             [&] { return paths.TerrainPath(); }, [&] { return paths.TerrainColliderPath(); },
             [&] { return paths.StageCameraPath(); }}) {
        try {
            folderPath();
            // ADD_FAILURE records the failure without leaving the test, so the remaining folder
            // paths are still tried.
            ADD_FAILURE() << "a tower row has no adventure folder";
        } catch (const core::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Undefine TOWER");
        }
    }
    // These three paths do not depend on the map folder, so they still answer for a mode that has
    // none.
    EXPECT_EQ(paths.CameraPath(), "MapConfig/Camera/C1");
    EXPECT_EQ(paths.PrefabConfigMonsterSpawnPath(), "MapConfig/Tower/Floor/floor_01");
    EXPECT_EQ(paths.EnvironmentInfluenecConfigPath(), "MapConfig/Influence/I1");
}

// The game's tables and layouts, as the environment set-up hands them over.
class ModeDungeonDefinitionTest : public ::testing::Test {
protected:
    // The body runs after the members are built and before a test asks for a layout. Component
    // types must be registered by then, or instantiating a layout could not create its components.
    ModeDungeonDefinitionTest() {
        config::RegisterLevelTemplateComponents(registry_);
        configs_.Init();
    }

    // Instantiates the layout anew on each call and returns a reference to a component inside
    // scene_, so the result is usable only while the fixture lives. It throws because ASSERT
    // macros cannot be used in a function that returns a value; the test framework reports the
    // exception as a failure. The dereference presumes that the layout's root carries the
    // inspector.
    config::DungeonConfigInspector& Layout(const std::string& path) {
        auto made = platform::engine::InstantiateTemplate(assets_, scene_, path);
        if (!made.Ok()) throw std::runtime_error(made.ErrorMessage());
        return *made.Value()->GetComponent<config::DungeonConfigInspector>();
    }

    // Reads the first dungeon of the definition only. at(0) throws on an empty list, so a
    // definition without dungeons fails the test instead of reading past the end.
    static std::vector<int32_t> StageIds(const config::Configs::DungeonConfig& definition) {
        std::vector<int32_t> ids;
        for (const auto* stage : definition.DungeonsList().at(0)->StageList()) ids.push_back(stage->Id());
        return ids;
    }

    // Declaration order matters: assets_ is built with queue_, configs_ with assets_, and scene_
    // with registry_. Members are constructed from top to bottom and destroyed in reverse, so
    // moving one above what it uses would hand over an object that does not exist yet.
    platform::engine::MainThreadQueue queue_;
    platform::engine::DirectoryAssetStore assets_{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue_};
    config::ConfigManager configs_{config::GameTableTypes(), config::BuiltInTextLoader(assets_), "1.0.0"};
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
};

TEST_F(ModeDungeonDefinitionTest, EachModeBuildsItsRunFromItsTableAndTheLoadedLayout) {
    auto dungeons = configs_.GetConfig<config::DungeonConfig>();
    AdventureBattleEnvironmentAssetsPath adventure(*dungeons->GetDungeonInfo(10));
    // The same path object is used twice: first to name the layout, then to turn the loaded layout
    // and the tables into a run. Dungeon 10 yields three stages, 101 to 103, in play order.
    auto node = adventure.DungeonConfigAdapter(configs_, &Layout(adventure.PrefabConfigMonsterSpawnPath()));
    EXPECT_EQ(StageIds(*node), (std::vector<int32_t>{101, 102, 103}));

    auto tower = configs_.GetConfig<config::BloodyTowerConfig>();
    BloodyTowerEnvironmentAssetsPath floor(tower->GetBloodyTowerFloorInfo(5));
    auto floorRun = floor.DungeonConfigAdapter(configs_, &Layout(floor.PrefabConfigMonsterSpawnPath()));
    EXPECT_EQ(StageIds(*floorRun), (std::vector<int32_t>{3005}));

    auto raid = configs_.GetConfig<config::RaidBossConfig>();
    const config::RaidBossConfig::Room* room = nullptr;
    // The room comes back through the out parameter, so the result must be asserted before room is
    // dereferenced below.
    ASSERT_TRUE(raid->FindRoomById(601, room));
    RaidBossEnvironmentAssetsPath lab(*room);
    auto raidRun = lab.DungeonConfigAdapter(configs_, &Layout(lab.PrefabConfigMonsterSpawnPath()));
    EXPECT_EQ(StageIds(*raidRun), (std::vector<int32_t>{6001}));
}

TEST_F(ModeDungeonDefinitionTest, TheRaidHandsOutItsRoomsSpawnPointsFromTheRunsCache) {
    auto raid = configs_.GetConfig<config::RaidBossConfig>();
    const config::RaidBossConfig::Room* room = nullptr;
    ASSERT_TRUE(raid->FindRoomById(601, room));
    RaidBossEnvironmentAssetsPath lab(*room);
    DungeonConfigCacheData cache;
    core::BlackBoard board;
    platform::engine::Random battle(3);
    // SpawnPosition is static and finds its layout only through the board. With no cache entry on
    // the board there is nothing to read, and the call throws.
    EXPECT_EQ(test_support::ThrownBy([&] { RaidBossEnvironmentAssetsPath::SpawnPosition(board, battle); }).kind,
              "NullReferenceError")
        << "no run cache yet";

    // The template argument names the base pointer type on purpose: leaving it to deduction would
    // store the entry under the derived type. The board holds a plain pointer, so later changes to
    // cache are seen without setting the entry again.
    board.SetEntry<battle::DungeonConfigCache*>(battle::DungeonBlackBoardName::DUNGEON_CACHE_CONFIG, &cache);
    AdventureBattleEnvironmentAssetsPath adventure(*configs_.GetConfig<config::DungeonConfig>()->GetDungeonInfo(1));
    cache.CacheDungeonConfigInspector(&Layout(adventure.PrefabConfigMonsterSpawnPath()));
    // The cache now exists but holds an adventure layout, so the failure moves from a missing
    // reference to a failed cast.
    EXPECT_EQ(test_support::ThrownBy([&] { RaidBossEnvironmentAssetsPath::SpawnPosition(board, battle); }).kind, "InvalidCastError")
        << "a node's layout has no raid points";

    cache.CacheDungeonConfigInspector(&Layout(lab.PrefabConfigMonsterSpawnPath()));
    // A set drops repeats, so three draws give three entries only if no point is handed out twice.
    // Only x is kept, which works because the room's points differ in x.
    std::set<float> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(RaidBossEnvironmentAssetsPath::SpawnPosition(board, battle).x);
    EXPECT_EQ(handedOut.size(), 3u) << "the hero's point and both companions', none twice";
}

TEST_F(ModeDungeonDefinitionTest, TheChallengePlaysTheTablesStagesOnItsBaseLayoutAndTheRunsOnItsOwn) {
    auto daily = configs_.GetConfig<config::DailyChallengeConfig>();
    const config::DailyChallengeConfig::Dungeon* map = daily->GetDungeonByDifficulty(config::ScenarioDifficulty::NORMAL);
    ASSERT_NE(map, nullptr);
    DailyChallengeEnvironmentAssetsPath paths(*map);
    config::DungeonConfigInspector& base = Layout(paths.PrefabConfigMonsterSpawnPath());
    // With the plain base inspector the adapter takes the stage ids from the table row.
    EXPECT_EQ(StageIds(*paths.DungeonConfigAdapter(configs_, &base)), (std::vector<int32_t>{7099}))
        << "the map's base layout plays the table's stages until the run's layout replaces it";

    // Built the way the challenge's set-up builds it: off the scene tree,
    // from the base layout's parts.
    platform::engine::SceneObject& holder = scene_.CreateObject("run");
    // The holder is deactivated before the component is added, so the component never joins an
    // active object.
    holder.SetActive(false);
    auto& run = holder.AddComponent<config::DailyChallengeConfigInspector>();
    run.dungeonId = base.dungeonId;
    run.heroPosition = base.heroPosition;
    run.gates = base.gates;
    run.stageActivators = base.stageActivators;
    // One stage is paired with one id. The id 7005 differs from the table's 7099, so the result
    // shows which source the adapter read.
    run.stages = {base.stages.at(0)};
    run.stageIds = {7005};
    auto definition = paths.DungeonConfigAdapter(configs_, &run);
    EXPECT_EQ(StageIds(*definition), (std::vector<int32_t>{7005})) << "the table's map plays 7099";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
