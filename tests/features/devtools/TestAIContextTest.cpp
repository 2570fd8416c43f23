#ifdef GAME_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "core/subsystems/SubSystem.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAIContext.h"
#include "features/devtools/battle/TestAISetUpCmds.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "services/state/GameStaticData.h"
#include "skills/assembly/DefaultMonsterSpawner.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";
using Keys = dungeon::DungeonService::Keys;

// Writes down when the scene's sub-systems shut down.
class ShutDownProbe final : public core::SubSystem {
public:
    // The probe writes into a list owned by the test, so that list must still exist when the
    // sub-systems shut down.
    explicit ShutDownProbe(std::vector<std::string>& events) : events(events) {}
    void StartUp() override {}
    void ShutDown() override { events.push_back("shut down"); }

    std::vector<std::string>& events;
};

// The application's context as the standalone scene finds it: the shipped
// tables behind the play state, its sub-systems and the engine's clock.
class TestAIContextTest : public ::testing::Test {
protected:
    TestAIContextTest() {
        configs->Init();
        playState->UseConfigManager([this] { return configs; });
        // The game loop takes the routine runner by reference, so it is built before the runner's
        // pointer is moved away. Moving the pointer leaves the runner itself in place, and the
        // reference stays good. The runner is also added first.
        auto routines = std::make_unique<core::RoutineRunnerSubSystem>();
        auto gameLoop = std::make_unique<core::GameLoopSubSytem>(*routines, time);
        entry->AddSubSystem(std::move(routines));
        entry->AddSubSystem(std::move(gameLoop));
        auto& binder = application.Injection();
        binder.Bind<core::DefaultSystem>().ToValue(entry).ToName("EntryDefaultSystem");
        binder.Bind<dungeon::GameStaticData>().ToValue(std::shared_ptr<dungeon::GameStaticData>(playState));
        // The deleter does nothing because the fixture owns the time source; the default one would
        // delete a member. The scene below is bound with an empty owner for the same reason.
        binder.Bind<platform::engine::TimeSource>().ToValue(
            std::shared_ptr<platform::engine::TimeSource>(&time, [](platform::engine::TimeSource*) {}));
        binder.Bind<dungeon::LoadCharacerSelectionScreenSignal>().ToSingleton();
        binder.Bind<core::ResourcesLoader>().ToValue(std::make_shared<dungeon_test::SynchronousResources>(assets));
        binder.Bind<platform::engine::Scene>().ToValue(std::shared_ptr<platform::engine::Scene>(std::shared_ptr<void>(), &scene));
    }

    // Must run before Start, which takes the battle from the play state.
    void RecordAITest() {
        // The play state owns the mode, and the mode points back at it with a plain pointer. A
        // shared pointer there would form a cycle that keeps both alive.
        playState->SetBattleModeLogic(std::make_shared<features::TestAIBattleModeLogic>(
            features::TestAIInMode::Adventure, config::ScenarioDifficulty::HARD, config::CharacterCode::Daz,
            features::TestAIBattleModeLogic::Services{configs, playState.get(), &visuals}));
    }

    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{kContent, queue};
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
    std::shared_ptr<app::GameStaticData> playState = std::make_shared<app::GameStaticData>();
    features::GameEquipmentVisualRules visuals;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    // Time comes from a manual clock, so it moves only when a test moves it and the results do not
    // depend on the machine's speed.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<core::DefaultSystem> entry = std::make_shared<core::DefaultSystem>();
    platform::inject::Context application{&core::DLog::LogException};
    test_support::LogCapture log;
};

// The standalone sequence differs from the battle scene's in three places:
// no dungeon system, the dependencies after the camera's target, and the
// adventure's finish (without a dungeon model to start).
TEST(TestAIContextSequence, DiffersFromTheBattleScenesInThreePlaces) {
    // The expected list is derived from the battle scene's, so a step added there is expected here
    // too. One name is removed, one inserted and one replaced, which leaves the length at 18.
    std::vector<std::string> expected = features::TestAIBattleModeLogic::SetUpSequence();
    std::erase(expected, "InitDungeonSystemCmd");
    const auto target = std::find(expected.begin(), expected.end(), "SetMainCameraTargetCmd");
    // The insertion point is target + 1, which must not be formed from the end iterator, so a
    // missing name stops the test. The insertion may move the elements, and target is not used
    // after it.
    ASSERT_NE(target, expected.end());
    expected.insert(target + 1, "InitAITestSceneDependenciesCommand");
    std::replace(expected.begin(), expected.end(), std::string("TestAIFinishSetupDungeonCmd"),
                 std::string("TestAISceneFinishSetupDungeonCmd"));
    EXPECT_EQ(features::TestAIContext::SetUpSequence(), expected);
}

// Starting the context sets up the recorded AI test battle: the test hall
// entered, every step of its own sequence bound, the blackboard handed the
// scene's binder, and the start signal bound for one dispatch only.
TEST_F(TestAIContextTest, StartingBindsTheRecordedBattlesOwnSequence) {
    RecordAITest();
    // This local context hides the fixture's member of the same name: in these tests scene means
    // the context, while the member is what the application binder hands out.
    features::TestAIContext scene(application, 7);
    scene.Start();

    EXPECT_EQ(playState->GetCurrentAdventureDungeonEnter(), features::TestAIBattleModeLogic::kTestHallId);
    EXPECT_EQ(scene.Injection().Get<dungeon::FinishLoadDungeonSignal>()->BoundCommands().CommandCount(),
              features::TestAIContext::SetUpSequence().size());
    const auto board = scene.Injection().Get<dungeon::DungeonService>();
    // Addresses are compared, because the blackboard must lead to this context's binder and not to
    // the application's, where the battle's bindings would be missing.
    EXPECT_EQ(board->GetInjectionBinder(), &scene.Injection());
    EXPECT_EQ(scene.Injection().Get<dungeon::IBattleModeLogic>(), playState->GetBattleModeLogic());
    // The start signal has already been dispatched by Start, and its command is unbound
    // afterwards, so a second dispatch cannot set the battle up twice.
    EXPECT_EQ(scene.Injection().Get<features::TestAIStartSignal>()->BoundCommands().CommandCount(), 0u)
        << "the start command runs once";
}

// The dungeon system's stand-in: a ticket list that records nothing, and the
// summoning skills' spawner bound by name and on the blackboard alike.
TEST_F(TestAIContextTest, TheDependenciesStandInForTheDungeonSystem) {
    RecordAITest();
    features::TestAIContext scene(application, 7);
    scene.Start();
    // The command is executed directly, after Start has bound the blackboard it fills, so the test
    // does not need to run the whole sequence.
    features::InitAITestSceneDependenciesCommand(scene.Injection()).Execute();

    const auto list = scene.Injection().Get<dungeon::SpawnedMonsterList>();
    EXPECT_NE(dynamic_cast<dungeon::DoNothingSpawnedMonsterList*>(list.get()), nullptr);
    // Tickets from this list are a constant 0, so they cannot be used to tell monsters apart.
    EXPECT_EQ(list->ObtainTicket(), 0);
    const auto spawner =
        scene.Injection().Get<skills::MonsterSpawner>(dungeon::DungeonInjectionName::SKILL_MONSTER_SPAWNER);
    ASSERT_NE(spawner, nullptr);
    // The blackboard holds a plain pointer to the object that the binder shares. Both routes must
    // reach one spawner, and the binding keeps it alive for the blackboard.
    EXPECT_EQ(scene.Injection().Get<dungeon::DungeonService>()->GetEntry<skills::MonsterSpawner*>(Keys::SKILL_MONSTER_SPAWNER),
              spawner.get());
}

TEST_F(TestAIContextTest, APlayStateWithoutAnAITestIsRefused) {
    // The scripted mode is a valid battle mode but not the AI test's, so the refusal depends on
    // the kind of mode and not just on one being present.
    playState->SetBattleModeLogic(std::make_shared<dungeon_test::ScriptedBattleMode>());
    features::TestAIContext scene(application, 7);
    // A try block is used so that the message can be compared, which a plain throw check would not
    // do. FAIL returns from the test without throwing, so the catch below does not see it.
    try {
        scene.Start();
        FAIL() << "started over another mode";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The AI test scene needs an AI test battle in the play state");
    }
}

// Removing the context clears the battle field before its sub-systems shut
// down, once.
TEST_F(TestAIContextTest, RemovingClearsTheBattleFieldBeforeTheShutDown) {
    RecordAITest();
    features::TestAIContext scene(application, 7);
    scene.Start();
    std::vector<std::string> events;
    // The listener and the probe are added after Start, through the context's own bindings, and
    // both write to one list so that their order can be read from it.
    scene.Injection().Get<dungeon::ClearBattleFieldSignal>()->AddListener([&events] { events.push_back("clear"); });
    scene.Injection()
        .Get<core::DefaultSystem>(dungeon::DungeonInjectionName::DUNGEON_DEFAULT_SYSTEM)
        ->AddSubSystem(std::make_unique<ShutDownProbe>(events));

    // The context is removed twice, through the root and then directly. The second call must add
    // nothing, so the list holds exactly one "clear" followed by one "shut down".
    platform::inject::Context::RemoveThroughRoot(scene);
    scene.RemoveContext();

    EXPECT_EQ(events, (std::vector<std::string>{"clear", "shut down"}));
}

}  // namespace GAME_FILE_LOCAL

#endif
