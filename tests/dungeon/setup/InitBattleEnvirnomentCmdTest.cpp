/*
 * Drives the battle set-up step that loads six environment templates and fills the battle's config
 * cache from them. The shared world below owns the store, the scene, the battle field and the
 * doubles, and lends them to the command by pointer, so it has to outlive each command. After
 * Execute the loads wait in the store's queue, and a test decides their fate by delivering or
 * failing them at a queue position. The results are then read from three places: the command's
 * retained state and pending count, the field's cache, and the errors recorded by the scene
 * loader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/registry/ConfigManager.h"
#include "config/ConfigTables.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/InitBattleEnvirnomentCmd.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;

// Scene lookups in these tests go by the root's name and not by the asset path: the template
// stored under Env/Camera shows up as a root called MainCamera.
constexpr const char* kCameraTemplate = R"({"name": "MainCamera", "components": [{"type": "Camera"}]})";
constexpr const char* kTerrainTemplate = R"({"name": "Terrain"})";
// The four side fields carry the names of the four child objects, so a child can't be renamed
// without changing its field as well.
constexpr const char* kColliderTemplate = R"({"name": "TerrainCollider",
  "components": [{"type": "MapColliderBoundariesConfig", "left": "left", "right": "right", "top": "top", "bottom": "bottom"}],
  "children": [{"name": "left"}, {"name": "right"}, {"name": "top"}, {"name": "bottom"}]})";
// The dungeonId given here is what the cached inspector must report back, which shows that it was
// read from this template.
constexpr const char* kStagesTemplate = R"({"name": "Stages",
  "components": [{"type": "DungeonConfigInspector", "dungeonId": 1}], "children": [{"name": "SpawnPos"}]})";
constexpr const char* kStageCamerasTemplate = R"({"name": "StageCameras"})";
constexpr const char* kInfluenceTemplate = R"({"name": "Influence",
  "components": [{"type": "MovementInfluenceByEnvironmentConfig", "enableInfluence": true}]})";

// The environment step of a battle over the six templates of
// FixedEnvironmentPaths, loaded through a store the test answers (or one
// that answers at once), with a scene that makes the map components.
struct EnvironmentSetupWorld {
    // The factory hands ownership of the store to the resources subsystem and keeps a raw pointer
    // for the test. That pointer has to be set before the templates are added further down, and it
    // is good for as long as resources lives.
    EnvironmentSetupWorld()
        : resources([this] {
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        resources.StartUp();
        // All three component sets are registered before a command runs, because the templates
        // name their component types as text that the registry has to recognise when scene objects
        // are made.
        platform::camera::RegisterCameraComponents(registry);
        config::RegisterLevelTemplateComponents(registry);
        dungeon::RegisterMapComponents(registry);
        for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Env/Camera", kCameraTemplate},
                 {"Env/Terrain", kTerrainTemplate},
                 {"Env/TerrainCollider", kColliderTemplate},
                 {"Env/Stages", kStagesTemplate},
                 {"Env/StageCameras", kStageCamerasTemplate},
                 {"Env/Influence", kInfluenceTemplate}})
            store->Add(SceneTemplate::Parse(path, text).Value());
        // The paths object is made when the mode is asked for it, so the raw pointer stays null
        // until a command has run. Reading it before Execute would dereference null.
        mode.paths = [this] {
            auto made = std::make_unique<dungeon_test::FixedEnvironmentPaths>();
            paths = made.get();
            return made;
        };
    }

    // The loader is a parameter so that a test can put a synchronous one in place of the queued
    // one. Everything else is lent from this world.
    std::shared_ptr<dungeon::InitBattleEnvirnomentCmd> Command(core::ResourcesLoader& loader) {
        return std::make_shared<dungeon::InitBattleEnvirnomentCmd>(dungeon::InitBattleEnvirnomentCmd::Services{
            &loader, &mode, &field, &scene, configs, &sceneLoader});
    }

    // Counts roots whose own active flag equals the argument, so passing false counts the inactive
    // ones despite the method's name. Children aren't visited: an object placed under another root
    // adds nothing.
    int ActiveRootsNamed(const std::string& name, bool active) const {
        int count = 0;
        for (int i = 0; i < scene.RootCount(); ++i) {
            const auto& root = *scene.GetRoot(i);
            if (root.Name() == name && root.ActiveSelf() == active) ++count;
        }
        return count;
    }

    // Declared ahead of resources because members are initialised in declaration order. Placed
    // after it, this null initialiser would wipe out a pointer that the factory had stored during
    // construction.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // The text source answers nullopt for whatever name it is given, so no table gets its content
    // from here.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    dungeon_test::ScriptedBattleMode mode;
    dungeon_test::FixedEnvironmentPaths* paths = nullptr;
    dungeon::BattleField field{1};
    dungeon_test::RecordingSceneLoader sceneLoader;
};

// The world is a separate base and not the fixture itself, which lets a test build further
// independent worlds as plain local objects.
class InitBattleEnvirnomentCmdTest : public ::testing::Test, protected EnvironmentSetupWorld {};

TEST_F(InitBattleEnvirnomentCmdTest, StartsTheSixLoadsInOrderAndHoldsTheSequence) {
    auto command = Command(resources);
    command->Execute();

    // A fatal check, since the loop below indexes six queue positions and would run past the end
    // of a shorter queue.
    ASSERT_EQ(store->PendingCount(), 6u);
    // This is the order in which the command asks, with Stages ahead of TerrainCollider. Other
    // tests address loads by these positions, so a change here moves their indexes too.
    const std::vector<std::string> order{"Env/Camera", "Env/Terrain", "Env/Stages",
                                         "Env/TerrainCollider", "Env/StageCameras", "Env/Influence"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(store->PendingPath(i), order[i]);
    EXPECT_TRUE(command->IsRetained());
    EXPECT_EQ(command->Pending(), 6);
}

// Whatever order the answers come in, the step holds the sequence until the
// last one and releases it once.
TEST_F(InitBattleEnvirnomentCmdTest, ReleasesOnceAfterTheLastAnswerInAnyOrder) {
    // Each number is a position in the queue as it stands then, and a delivered entry leaves the
    // queue. The third row therefore answers Stages, Camera, Influence, Terrain, StageCameras and
    // TerrainCollider.
    const std::vector<std::vector<std::size_t>> orders{
        {0, 0, 0, 0, 0, 0},  // in request order
        {5, 4, 3, 2, 1, 0},  // last first
        {2, 0, 3, 0, 1, 0},  // interleaved
    };
    for (const auto& order : orders) {
        // A new world for each order keeps the cache, scene roots and recorded errors of the
        // previous round out of this one.
        EnvironmentSetupWorld fixture;
        auto command = fixture.Command(fixture.resources);
        command->Execute();
        for (std::size_t answered = 0; answered < order.size(); ++answered) {
            // Checked ahead of each delivery, so the last check runs with five answers in and one
            // still out.
            EXPECT_TRUE(command->IsRetained()) << "released after " << answered << " answers";
            fixture.store->Deliver(order[answered]);
        }
        EXPECT_FALSE(command->IsRetained());
        EXPECT_EQ(command->Pending(), 0);
        EXPECT_TRUE(fixture.sceneLoader.errors.empty());
    }
}

// When an answer arrives inside the load call, the count can fall back before the next load has
// been started. The step must still end released with nothing pending, and with the influence
// config, the last one requested, in the cache.
TEST_F(InitBattleEnvirnomentCmdTest, LoadsAnsweredInsideTheLoaderReleaseWhenAllAreStarted) {
    dungeon_test::SynchronousResources synchronous(*store);
    auto command = Command(synchronous);
    command->Execute();

    EXPECT_FALSE(command->IsRetained());
    EXPECT_EQ(command->Pending(), 0);
    EXPECT_NE(field.configCache.GetMovementInfluenceByEnvironmentConfig(), nullptr);
}

TEST_F(InitBattleEnvirnomentCmdTest, FillsTheCacheCopyingOnlyTheCameraTerrainAndCollider) {
    auto command = Command(resources);
    command->Execute();
    store->DeliverAll();

    const dungeon::DungeonConfigCacheData& cache = field.configCache;
    ASSERT_NE(cache.GetDungeonMainCamera(), nullptr);
    EXPECT_NE(cache.GetDungeonMainCamera()->GetComponent<platform::engine::Camera>(), nullptr);
    EXPECT_EQ(cache.GetDungeonTerrain()->Name(), "Terrain");
    ASSERT_NE(cache.GetDungeonTerrainCollider(), nullptr);
    ASSERT_NE(cache.GetDungeonConfigInspector(), nullptr);
    EXPECT_EQ(cache.GetDungeonConfigInspector()->dungeonId, 1);
    // The paths object was built over the very inspector that sits in the cache, so the Stages
    // template has to be handled before the paths can be built on it.
    EXPECT_EQ(paths->builtOver, cache.GetDungeonConfigInspector());
    // Cache and field share one dungeon config. Comparing addresses would catch a second one made
    // for the cache.
    EXPECT_EQ(cache.GetDungeonConfig(), field.dungeonConfig.get());
    EXPECT_EQ(cache.GetDungeonStageCamera()->Name(), "StageCameras");
    ASSERT_NE(cache.GetMovementInfluenceByEnvironmentConfig(), nullptr);
    EXPECT_TRUE(cache.GetMovementInfluenceByEnvironmentConfig()->EnableInfluence());

    // The camera, terrain and collider appear as one active root each. The other three are there
    // as one inactive root each, present for their data without being switched on.
    for (const char* shown : {"MainCamera", "Terrain", "TerrainCollider"}) EXPECT_EQ(ActiveRootsNamed(shown, true), 1) << shown;
    for (const char* kept : {"Stages", "StageCameras", "Influence"}) EXPECT_EQ(ActiveRootsNamed(kept, false), 1) << kept;
}

// A failed load counts as answered: the others still complete, the sequence
// is not released, and the battle is left with an error naming the path.
TEST_F(InitBattleEnvirnomentCmdTest, AFailedLoadIsReportedOnceAllHaveAnswered) {
    test_support::LogCapture log;
    auto command = Command(resources);
    command->Execute();
    // Position 1 is Env/Terrain, second in request order. Five loads are still out at this point,
    // so the failure must not have reached the scene loader yet.
    store->Fail(1, "Failed to load asset 'Env/Terrain'");
    EXPECT_TRUE(sceneLoader.errors.empty());
    store->DeliverAll();

    EXPECT_EQ(command->Pending(), 0);
    EXPECT_TRUE(command->IsRetained());
    EXPECT_EQ(command->MissingPaths(), std::vector<std::string>{"Env/Terrain"});
    EXPECT_TRUE(log.HasError("Failed to load asset 'Env/Terrain'"));
    ASSERT_EQ(sceneLoader.errors.size(), 1u);
    EXPECT_EQ(sceneLoader.errors[0], "The battle could not be set up: missing battle environment Env/Terrain");
    EXPECT_NE(field.configCache.GetDungeonMainCamera(), nullptr);
}

TEST_F(InitBattleEnvirnomentCmdTest, AResourceWithoutItsComponentIsAMissingPath) {
    test_support::LogCapture log;
    // Takes the place of the template that the constructor stored under the same path. The load
    // itself succeeds, but a template lacking its component is as useless as a failed one, so its
    // path is listed as missing. The log names the object, the list names the path.
    store->Add(SceneTemplate::Parse("Env/Influence", R"({"name": "Influence"})").Value());
    auto command = Command(resources);
    command->Execute();
    store->DeliverAll();

    EXPECT_EQ(command->MissingPaths(), std::vector<std::string>{"Env/Influence"});
    EXPECT_TRUE(log.HasError("'Influence' has no MovementInfluenceByEnvironmentConfig"));
    EXPECT_EQ(field.configCache.GetMovementInfluenceByEnvironmentConfig(), nullptr);
}

// With no paths to work from, the step records the error for the player and still lets the
// exception through. Both happen before the first load is requested, so the queue stays empty.
TEST_F(InitBattleEnvirnomentCmdTest, AModeWithoutSceneryLeavesTheBattleWithItsError) {
    mode.paths = nullptr;
    auto command = Command(resources);
    EXPECT_THROW(command->Execute(), std::runtime_error);
    EXPECT_EQ(sceneLoader.errors,
              std::vector<std::string>{"The battle could not be set up: No environment folder for this mode"});
    EXPECT_EQ(store->PendingCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
