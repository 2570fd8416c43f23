/*
 * Runs the command that ends a battle, first built by hand over test doubles and then by a signal
 * dispatched in a scene, and checks what is left. The fixture starts from a battle under way: its
 * world is on the blackboard and its frame time observes the loop, so a test can see the command
 * undo both. The last test has no fixture, since it needs an application context above the scene
 * to supply the services the scene's own binding asks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/DungeonFrameTimeSubcribe.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "dungeon/scene/ClearBattleFieldCmd.h"
#include "dungeon/signals/DungeonSignals.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/core/LogCapture.h"
#include "support/core/SimObserverGameLoop.h"
#include "support/dungeon/BattleSceneContextDouble.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::ClearBattleFieldCmd;
using dungeon::DungeonService;
using dungeon_test::BattleSceneContextDouble;
using Keys = battle::DungeonBlackBoardName;

class ClearBattleFieldCmdTest : public ::testing::Test {
protected:
    ClearBattleFieldCmdTest() {
        // The two calls form the chain from loop to frame time to world. The tests look at its
        // first link through loop.observers, which would be empty from the start without the
        // registration.
        frameTime.SubcribeUpdate(world);
        loop.RegisterSimTimeObserver(frameTime);
        service.SetEntry(Keys::ENTITY_WORLD, &world);
    }

    // Filled by position, so the order here must stay that of the fields of Services.
    ClearBattleFieldCmd::Services Services() { return {&pause, &frameTime, &loop, &service}; }

    dungeon::PauseDungeonTimeSignal pause;
    battle::DungeonFrameTimeSubcribe frameTime;
    test_support::SimObserverGameLoop loop;
    core::EntityWorld world;
    DungeonService service;
};

TEST_F(ClearBattleFieldCmdTest, TheBattleFieldsEndResumesTimeDetachesTheWorldAndEmptiesTheBlackboard) {
    // The id is kept, not the entity, because a lookup by id can still be made once the entity is
    // gone.
    const int32_t fighter = world.CreateEntity().Id();
    std::vector<bool> pauses;
    // Records each value sent, so the later comparison with a single false shows one resume and no
    // pause before it.
    pause.AddListener([&](bool paused) { pauses.push_back(paused); });
    int hero = 0;
    service.SetEntry(Keys::MAIN_CHARACTER, &hero);
    test_support::LogCapture log;

    ClearBattleFieldCmd(Services()).Execute();

    EXPECT_EQ(log.Count("Clear battle field"), 1);
    EXPECT_EQ(log.CountErrors("Clear battle field"), 0) << "progress, not an error";
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_TRUE(loop.observers.empty());
    // The world object belongs to the fixture and outlives the command, so it can still be asked
    // for the fighter.
    EXPECT_EQ(world.GetEntity(fighter), nullptr);
    EXPECT_EQ(service.GetEntry<int*>(Keys::MAIN_CHARACTER), nullptr);
    EXPECT_EQ(service.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), nullptr);
}

TEST_F(ClearBattleFieldCmdTest, ABattleThatNeverMadeItsWorldIsClearedAllTheSame) {
    // Replaces the fixture's entry with a null of the same pointer type, so the key exists but
    // leads to no world.
    service.SetEntry(Keys::ENTITY_WORLD, static_cast<core::EntityWorld*>(nullptr));
    int hero = 0;
    service.SetEntry(Keys::MAIN_CHARACTER, &hero);
    ClearBattleFieldCmd(Services()).Execute();
    EXPECT_EQ(service.GetEntry<int*>(Keys::MAIN_CHARACTER), nullptr);
    EXPECT_TRUE(loop.observers.empty());
}

TEST_F(ClearBattleFieldCmdTest, AMissingServiceIsNamed) {
    auto services = Services();
    services.gameLoop = nullptr;
    try {
        // The check is made while the command is constructed, so Execute is never called here.
        ClearBattleFieldCmd command(services);
        FAIL() << "made without a game loop";
    } catch (const core::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "gameLoop is null");
    }
}

// The scene's clearing signal, with the application's entry system holding
// the game loop.
TEST(ClearBattleFieldSignalTest, TheScenesClearingSignalEmptiesItsBlackboardBinderIncluded) {
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    auto entry = std::make_shared<core::DefaultSystem>();
    auto routines = std::make_unique<core::RoutineRunnerSubSystem>();
    // The loop takes a reference to the runner, so it is built before the pointer is moved away.
    // Moving a unique_ptr leaves the runner at its address, and the reference stays good.
    auto gameLoop = std::make_unique<core::GameLoopSubSytem>(*routines, time);
    entry->AddSubSystem(std::move(routines));
    entry->AddSubSystem(std::move(gameLoop));
    platform::inject::Context application{&core::DLog::LogException};
    application.Injection().Bind<core::DefaultSystem>().ToValue(entry).ToName("EntryDefaultSystem");
    // The battle's pause command records the resume in the play state.
    application.Injection().Bind<dungeon::GameStaticData>().ToValue(std::make_shared<dungeon_test::FixedGameStaticData>());

    BattleSceneContextDouble scene{&application};
    scene.Start();
    core::EntityWorld world;
    scene.service->SetEntry(Keys::ENTITY_WORLD, &world);
    // Shows that the binder entry was there before the dispatch; without this the null at the end
    // would prove nothing.
    ASSERT_EQ(scene.service->GetInjectionBinder(), &scene.Injection());

    test_support::LogCapture log;
    scene.Injection().Get<dungeon::ClearBattleFieldSignal>()->Dispatch();
    EXPECT_EQ(log.Count("Clear battle field"), 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "nothing failed";
    EXPECT_EQ(scene.service->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), nullptr);
    EXPECT_EQ(scene.service->GetInjectionBinder(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
