/*
 * Starts and removes whole battle contexts on top of an application context made of doubles and a
 * manually driven clock. The fixture binds what a battle takes from the application, and the
 * mode's own bindings report when they run and when the loading signal fires. The tests then
 * follow a battle's life: start commands, separate state per battle, failure without a mode, and
 * the clean-up on removal. The order in that clean-up matters, so a probe sub-system notes what it
 * still finds when it is shut down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "core/subsystems/SubSystem.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/Context.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

using Keys = dungeon::DungeonService::Keys;

// Writes down, as it shuts down, whether the battle field was cleared first.
class ShutDownProbe final : public core::SubSystem {
public:
    // Keeps references, so the event list, the board and the world must be alive when ShutDown()
    // runs.
    ShutDownProbe(std::vector<std::string>& events, dungeon::DungeonService& board, core::EntityWorld& world)
        : events(events), board(board), world(world) {}
    void StartUp() override {}
    void ShutDown() override {
        // Both parts of the clear must be done: the board no longer offers the world, and the
        // world no longer knows the fighter. If one is missing, the probe reports the wrong order.
        const bool cleared = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) == nullptr && world.GetEntity(fighter) == nullptr;
        events.push_back(cleared ? "shut down after the clear" : "shut down before the clear");
    }

    std::vector<std::string>& events;
    dungeon::DungeonService& board;
    core::EntityWorld& world;
    // Placeholder until the test stores the id of an entity it created; with no real fighter the
    // second condition above would prove nothing.
    int32_t fighter = -1;
};

// The application's context as a battle needs it: the play state holding
// the mode, its sub-systems with the game loop, and the engine's clock.
class DungeonContextTest : public ::testing::Test {
protected:
    DungeonContextTest() {
        auto routines = std::make_unique<core::RoutineRunnerSubSystem>();
        // The loop takes a reference to the routine runner before ownership moves on. Moving the
        // unique_ptr leaves the runner at the same address, so the reference stays good.
        auto gameLoop = std::make_unique<core::GameLoopSubSytem>(*routines, time);
        entry->AddSubSystem(std::move(routines));
        entry->AddSubSystem(std::move(gameLoop));
        // The loader returns no text for whatever table is asked for, so these tests depend on no
        // configuration data.
        playState->configManager = std::make_shared<config::ConfigManager>(
            config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
        playState->battleModeLogic = mode;
        auto& binder = application.Injection();
        binder.Bind<core::DefaultSystem>().ToValue(entry).ToName("EntryDefaultSystem");
        binder.Bind<dungeon::GameStaticData>().ToValue(playState);
        // The fixture owns the time source as a member. The empty deleter lets the binder share it
        // without trying to delete it when the last pointer goes.
        binder.Bind<platform::engine::TimeSource>().ToValue(
            std::shared_ptr<platform::engine::TimeSource>(&time, [](platform::engine::TimeSource*) {}));
        // Runs while a context sets up its bindings, after the mode itself must already be
        // available. The listener counts how often the start gets as far as the loading signal.
        mode->bindings = [this](platform::inject::InjectionBinder& injection, platform::inject::CommandBinder&) {
            modeSeen = injection.Get<dungeon::IBattleModeLogic>().get();
            injection.Get<dungeon::FinishLoadDungeonSignal>()->AddListener([this] { ++setUpsStarted; });
        };
    }

    dungeon::DungeonService& Board(dungeon::DungeonContext& scene) { return *scene.Injection().Get<dungeon::DungeonService>(); }

    platform::engine::ManualMonotonicClock clock;
    // Reads clock, so it is declared after it. The application context comes later still and is
    // destroyed before the objects bound into it.
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<core::DefaultSystem> entry = std::make_shared<core::DefaultSystem>();
    std::shared_ptr<dungeon_test::FixedGameStaticData> playState = std::make_shared<dungeon_test::FixedGameStaticData>();
    std::shared_ptr<dungeon_test::ScriptedBattleMode> mode = std::make_shared<dungeon_test::ScriptedBattleMode>();
    platform::inject::Context application{&core::DLog::LogException};
    dungeon::IBattleModeLogic* modeSeen = nullptr;
    int setUpsStarted = 0;
};

TEST_F(DungeonContextTest, StartingRunsTheStartCommandOnceAfterEveryBinding) {
    dungeon::DungeonContext scene(application, 7);
    scene.Start();

    EXPECT_EQ(setUpsStarted, 1);
    EXPECT_EQ(modeSeen, mode.get()) << "the mode's bindings get the mode from the binder";
    dungeon::DungeonService& board = Board(scene);
    EXPECT_EQ(board.GetInjectionBinder(), &scene.Injection());
    EXPECT_NE(board.GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER), nullptr);

    // Sends the start signal by hand a second time. The count staying at 1 shows that the start
    // command is bound for a single run.
    scene.Injection().Get<dungeon::DungeonStartSignal>()->Dispatch();
    EXPECT_EQ(setUpsStarted, 1) << "the start binding ran once and is gone";
}

TEST_F(DungeonContextTest, EachBattleHasItsOwnBlackboardAndRunRecord) {
    dungeon::DungeonContext first(application, 7);
    first.Start();
    // The first battle is still alive here, so the two addresses compared below cannot be equal
    // through reuse of freed memory.
    dungeon::DungeonContext second(application, 7);
    second.Start();
    EXPECT_NE(&Board(first), &Board(second));
    EXPECT_NE(Board(first).GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER),
              Board(second).GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER));
}

TEST_F(DungeonContextTest, APlayStateWithoutAModeIsNamed) {
    playState->battleModeLogic = nullptr;
    dungeon::DungeonContext scene(application, 7);
    // Caught by hand because the message matters: it has to name the missing dependency, not just
    // fail.
    try {
        scene.Start();
        FAIL() << "started without a mode";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "IBattleModeLogic is null");
    }
}

TEST_F(DungeonContextTest, RemovingTheContextClearsTheBattleFieldBeforeTheSubSystemsShutDown) {
    dungeon::DungeonContext scene(application, 7);
    scene.Start();
    core::EntityWorld world;
    dungeon::DungeonService& board = Board(scene);
    board.SetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD, &world);
    std::vector<std::string> events;
    auto probe = std::make_unique<ShutDownProbe>(events, board, world);
    // A real entity has to exist in the world, otherwise there would be nothing for the clear to
    // remove.
    probe->fighter = world.CreateEntity().Id();
    scene.Injection().Get<core::DefaultSystem>("DungeonDefaultSystem")->AddSubSystem(std::move(probe));

    scene.RemoveContext();
    // Removing twice must be harmless. The single event expected below shows that the sub-systems
    // were shut down once.
    scene.RemoveContext();

    EXPECT_EQ(events, std::vector<std::string>{"shut down after the clear"});
}

TEST_F(DungeonContextTest, ClearingTheBattleFieldEndsTheSlowMotionsStillRunning) {
    dungeon::DungeonContext scene(application, 7);
    scene.Start();
    auto requests = scene.Injection().Get<dungeon::TimeScaleRequests>();
    // The returned scope is kept in a variable on purpose, since dropping it would end the request
    // at once and leave the clear nothing to do.
    auto slowMotion = requests->Request(0.3f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.3f);

    scene.Injection().Get<dungeon::ClearBattleFieldSignal>()->Dispatch();

    // The request's scope is still in hand, so the return to 1.0 comes from the clear signal and
    // not from the scope's end.
    EXPECT_FLOAT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(requests->OpenCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
