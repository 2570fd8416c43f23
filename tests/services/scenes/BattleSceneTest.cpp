/*
 * Tests a battle load over the shipped data, from the step that records the mode and seeds the
 * random engine to the clean-up when the battle is left. Load runs OnExcute, LoadScene and
 * OnSceneActivated in that order, and by its end the mode's set-up sequence has run. That sequence
 * is made of probe commands, which look up the run's objects on the DungeonService blackboard and
 * note what they find in one static list. The tests then compare the list, the scene's roots and
 * the context's own objects with what the battle should have made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/InputMappingDataManager.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneComponents.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "services/scenes/BattleScene.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

// What the mode's set-up sequence found when it ran.
struct SequenceProbe {
    // Static because the command binder makes the probes, so a test holds no instance it could
    // ask. The list outlives a test, which is why the fixture clears it, and two battles within
    // one test add to the same list.
    static inline std::vector<std::string> seen;
};

// Notes one word per object found, in the fixed order of the checks below. An entry that comes
// back null adds nothing, so the comparison in the test shows which one was missing.
class ProbeSetupCmd final : public platform::inject::Command<> {
public:
    explicit ProbeSetupCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override {
        const auto board = binder.Get<dungeon::DungeonService>();
        using Keys = dungeon::DungeonService::Keys;
        if (board->GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER)) SequenceProbe::seen.push_back("run record");
        if (board->GetEntry<battle::DungeonConfigCache*>(Keys::DUNGEON_CACHE_CONFIG)) SequenceProbe::seen.push_back("config cache");
        // Being present is not enough for the mapping: input 3 must give CAST_SKILL4 and input 6
        // CAST_SKILL10, so a mapping object without these values leaves no note.
        if (const auto* mapping = board->GetEntry<battle::InputMappingDataManager*>(Keys::INPUT_MAPPING_DATA))
            if (mapping->GetInputSkill(3) == battle::ActionType::CAST_SKILL4 &&
                mapping->GetInputSkill(6) == battle::ActionType::CAST_SKILL10)
                SequenceProbe::seen.push_back("input mapping");
        // Compares addresses: the blackboard must hold the very binder this command was made with,
        // not just some binder.
        if (board->GetEntry<platform::inject::InjectionBinder*>(dungeon::DungeonService::INJECTION_BINDER) == &binder)
            SequenceProbe::seen.push_back("binder");
    }

private:
    const platform::inject::InjectionBinder& binder;
};

// A step that cannot be made: its binder lacks what it needs.
class UnmadeSetupCmd final : public platform::inject::Command<> {
public:
    // Throws from the constructor, so the failure comes while the step is being made and there is
    // no object on which Execute could run.
    explicit UnmadeSetupCmd(const platform::inject::InjectionBinder&) { throw std::runtime_error("no hero record"); }
    void Execute() override {}
};

// The application's side of a battle load over the shipped data: the root
// context with the scene manager, resources and play state, and a mode whose
// set-up sequence is the probe.
class BattleSceneLoadTest : public ::testing::Test {
protected:
    BattleSceneLoadTest()
        : resources([this] {
              return std::make_unique<platform::engine::DirectoryAssetStore>(
                  std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
          }) {
        SequenceProbe::seen.clear();
        resources.StartUp();
        dungeon::RegisterBattleSceneComponents(registry);
        platform::camera::RegisterCameraComponents(registry);
        playState.configManager = configs;
        // This is the default sequence. A test can put another one in its place as long as it does
        // so before Load.
        mode->bindings = [](platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands) {
            commands.Bind<dungeon::FinishLoadDungeonSignal>().To<ProbeSetupCmd>().InSequence();
        };
    }

    void SetUp() override {
        // Made before the scene manager and before any load, so it stands for the roots that
        // leaving a battle must not touch.
        before = scene.CreateObject("MadeBeforeTheScenes").Handle();
        scenes = std::make_unique<platform::engine::SceneManager>(scene, resources.Assets());
    }

    // The battle scene's context goes before the application's.
    ~BattleSceneLoadTest() override {
        // Runs in the destructor's body because the members, application and playState among them,
        // are still alive there. The index loop relies on Destroy leaving a root in the list until
        // FlushDestroyed; if roots went at once, it would skip every second one.
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
    }

    // Hands out plain pointers to two fixture members, so a BattleScene must not outlive the
    // fixture. The tests keep theirs as locals.
    app::BattleScene::Services SceneServices() { return {&playState, &application}; }

    // Loads the scene as the loader does and starts the battle on it.
    void Load(app::BattleScene& battle) {
        // Comes before the scene is loaded, so the mode is recorded in the play state and the
        // engine is seeded before any of the battle's objects exist.
        battle.OnExcute();
        // ASSERT_TRUE returns from this helper only: after a failed load the activation is
        // skipped, but the test that called Load carries on.
        ASSERT_TRUE(scenes->LoadScene(battle.SceneName()).Ok());
        battle.OnSceneActivated(scene);
    }

    // Leaves the battle for the empty main scene.
    void Leave() {
        ASSERT_TRUE(scenes->LoadScene("Main").Ok());
        // Roots marked for destruction are flushed here, so that the FindRoot and Alive checks
        // after Leave see the state once they are gone.
        scene.FlushDestroyed();
    }

    // Declared before resources, whose asset store is made with it: members are built in this
    // order and destroyed in reverse, so the queue is there before the store and goes after it.
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::inject::Context application{&core::DLog::LogException};
    // The source function answers nothing for every name, so no config table text reaches these
    // tests.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    dungeon_test::FixedGameStaticData playState;
    std::shared_ptr<dungeon_test::ScriptedBattleMode> mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
    dungeon_test::CountingSceneLoader sceneLoader;
    std::unique_ptr<platform::engine::SceneManager> scenes;
    platform::engine::ObjectHandle before;
};

// No scene is loaded here, so every effect checked belongs to OnExcute alone. The seed 1234 must
// turn up both in the engine and in a log line that is written once and not as an error.
TEST_F(BattleSceneLoadTest, TheStepSeedsTheEngineLogsTheSeedAndRecordsTheMode) {
    test_support::LogCapture log;
    app::BattleScene battle("Dungeon", mode, 1234, SceneServices());
    battle.OnExcute();

    EXPECT_EQ(platform::engine::EngineRandom().Seed(), 1234);
    EXPECT_EQ(log.Count("Start load battle scene 1234"), 1);
    EXPECT_EQ(log.CountErrors("Start load battle scene 1234"), 0) << "progress, not an error";
    EXPECT_EQ(mode->startLoadCount, 1);
    EXPECT_EQ(playState.battleModeLogic, mode);
}

// The shipped battle scene builds its roots, and its context starts the
// mode's set-up sequence on the run's objects.
TEST_F(BattleSceneLoadTest, TheShippedSceneStartsTheModesSequenceOnTheRunsObjects) {
    // The aliasing constructor with an empty owner gives a shared_ptr that points at playState
    // without owning it, so dropping the binding does not delete a fixture member.
    application.Injection().Bind<dungeon::GameStaticData>().ToValue(
        std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &playState));
    app::BattleScene battle("Dungeon", mode, 7, SceneServices());
    Load(battle);

    // The order is that of the checks in ProbeSetupCmd, and all four must have passed.
    EXPECT_EQ(SequenceProbe::seen, (std::vector<std::string>{"run record", "config cache", "input mapping", "binder"}));
    platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    ASSERT_NE(root, nullptr);
    dungeon::DungeonContext* context = root->GetComponent<dungeon::DungeonContextView>()->GetContext();
    ASSERT_NE(context, nullptr);
    // The seed given to the BattleScene constructor has to arrive at the battle field that this
    // battle's context holds.
    EXPECT_EQ(context->Injection().Get<dungeon::BattleField>()->Seed(), 7);
    EXPECT_NE(scene.FindRoot("UI_Camera1"), nullptr);

    Leave();
    EXPECT_EQ(scene.FindRoot("DungeonContext"), nullptr);
}

// What the battle placed at the scene's root (its map, gates, fighters and
// effect pools) goes with the battle, so the next one does not find the
// last one's walls; what was there before the load stays.
TEST_F(BattleSceneLoadTest, LeavingTheBattleTakesTheRootsMadeSinceItsLoadAndKeepsTheOlderOnes) {
    application.Injection().Bind<dungeon::GameStaticData>().ToValue(
        std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &playState));
    app::BattleScene battle("Dungeon", mode, 7, SceneServices());
    Load(battle);
    // Stands for something a battle adds after its load. Only the handle is kept, because it can
    // still be asked about the object once that is destroyed.
    const platform::engine::ObjectHandle gate = scene.CreateObject("Gate1").Handle();

    Leave();
    EXPECT_FALSE(gate.Alive());
    EXPECT_EQ(scene.FindRoot("DungeonContext"), nullptr);
    EXPECT_TRUE(before.Alive());
}

// The boards are kept as shared_ptr, so the first one is still alive when the second is made. Two
// different addresses therefore mean two boards and not one piece of memory used twice.
TEST_F(BattleSceneLoadTest, TwoBattlesInOneProcessEachHaveTheirOwnBlackboard) {
    application.Injection().Bind<dungeon::GameStaticData>().ToValue(
        std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &playState));
    std::vector<std::shared_ptr<dungeon::DungeonService>> boards;
    for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
        app::BattleScene battle("Dungeon", mode, battleNumber, SceneServices());
        Load(battle);
        auto* context = scene.FindRoot("DungeonContext")->GetComponent<dungeon::DungeonContextView>()->GetContext();
        boards.push_back(context->Injection().Get<dungeon::DungeonService>());
        Leave();
    }
    // Two battles with four notes each: 2 * 4 = 8. A battle whose sequence found less would lower
    // the sum.
    EXPECT_EQ(SequenceProbe::seen.size(), 8u);
    EXPECT_NE(boards[0], boards[1]);
}

// A failure while the loading screen is up takes the player out of the
// battle, even from a step that could not be made at all.
TEST_F(BattleSceneLoadTest, AStepThatCannotBeMadeLeavesTheBattleWithItsError) {
    test_support::LogCapture log;
    application.Injection().Bind<dungeon::GameStaticData>().ToValue(
        std::shared_ptr<dungeon::GameStaticData>(std::shared_ptr<void>(), &playState));
    application.Injection().Bind<dungeon::SceneLoader>().ToValue(
        std::shared_ptr<dungeon::SceneLoader>(std::shared_ptr<void>(), &sceneLoader));
    // The step that throws stands first, so an empty list at the end shows that the probe behind
    // it did not run.
    mode->bindings = [](platform::inject::InjectionBinder&, platform::inject::CommandBinder& commands) {
        commands.Bind<dungeon::FinishLoadDungeonSignal>().To<UnmadeSetupCmd>().To<ProbeSetupCmd>().InSequence();
    };
    app::BattleScene battle("Dungeon", mode, 7, SceneServices());
    Load(battle);

    // The text is a fixed opening followed by the exception's own message, and it reaches the
    // scene loader once.
    EXPECT_EQ(sceneLoader.errors, std::vector<std::string>{"The battle could not be set up: no hero record"});
    EXPECT_TRUE(SequenceProbe::seen.empty());
    EXPECT_TRUE(log.HasError("no hero record"));
}

// The message holds the path made from the scene's name, here 'scenes/' and 'Nowhere', and the
// failure comes back as a result instead of an exception.
TEST_F(BattleSceneLoadTest, AMissingSceneFileNamesIt) {
    EXPECT_EQ(scenes->LoadScene("Nowhere").ErrorMessage(), "Missing scene 'scenes/Nowhere'");
}

// Main loads without an error, so the failure can only come from OnSceneActivated, which looks for
// the view in the scene it is given.
TEST_F(BattleSceneLoadTest, ASceneWithoutTheBattlesContextViewCannotServeTheBattle) {
    app::BattleScene battle("Main", mode, 1, SceneServices());
    ASSERT_TRUE(scenes->LoadScene("Main").Ok());
    // A try block instead of EXPECT_THROW, because the text must be compared too: it has to name
    // the scene.
    try {
        battle.OnSceneActivated(scene);
        FAIL() << "a battle started without its context";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Scene 'Main' has no DungeonContextView");
    }
}

}  // namespace GAME_FILE_LOCAL
