#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/DungeonFrameTimeSubcribe.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/signals/DungeonSignals.h"
#include "support/core/LogCapture.h"
#include "support/core/SimObserverGameLoop.h"
#include "support/dungeon/BattleSceneContextDouble.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonService;
using dungeon_test::BattleSceneContextDouble;
using Keys = battle::DungeonBlackBoardName;

void IgnoreApplicationFailure(const std::exception&) {}

class ClearBattleFieldCmdTest : public ::testing::Test {
protected:
    ClearBattleFieldCmdTest() {
        application.Injection().Bind<core::GameLoop>().ToValue(loop);
        scene.Start();
        frameTime = scene.Injection().Get<battle::DungeonFrameTimeSubcribe>();
        frameTime->SubcribeUpdate(world);
        loop->RegisterSimTimeObserver(*frameTime);
        scene.service->SetEntry(Keys::ENTITY_WORLD, &world);
    }

    std::shared_ptr<test_support::SimObserverGameLoop> loop = std::make_shared<test_support::SimObserverGameLoop>();
    platform::inject::Context application{&IgnoreApplicationFailure};
    core::EntityWorld world;
    BattleSceneContextDouble scene{&application};
    std::shared_ptr<battle::DungeonFrameTimeSubcribe> frameTime;
};

TEST_F(ClearBattleFieldCmdTest, TheBattleFieldsEndResumesTimeDetachesTheWorldAndEmptiesTheBlackboard) {
    const int32_t fighter = world.CreateEntity().Id();
    std::vector<bool> pauses;
    scene.Injection().Get<dungeon::PauseDungeonTimeSignal>()->AddListener([&](bool pause) { pauses.push_back(pause); });
    int hero = 0;
    scene.service->SetEntry(Keys::MAIN_CHARACTER, &hero);
    test_support::LogCapture log;

    scene.Injection().Get<dungeon::ClearBattleFieldSignal>()->Dispatch();

    EXPECT_TRUE(log.HasError("Clear battle field"));
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_TRUE(loop->observers.empty());
    EXPECT_EQ(world.GetEntity(fighter), nullptr);
    EXPECT_EQ(scene.service->GetEntry<int*>(Keys::MAIN_CHARACTER), nullptr);
    EXPECT_EQ(scene.service->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), nullptr);
    EXPECT_EQ(scene.service->GetInjectionBinder(), nullptr);
}

TEST_F(ClearBattleFieldCmdTest, ABattleThatNeverMadeItsWorldIsClearedAllTheSame) {
    scene.service->SetEntry(Keys::ENTITY_WORLD, static_cast<core::EntityWorld*>(nullptr));
    test_support::LogCapture log;
    scene.Injection().Get<dungeon::ClearBattleFieldSignal>()->Dispatch();
    EXPECT_TRUE(log.HasError("Clear battle field"));
    EXPECT_EQ(log.Errors().size(), 1u) << "nothing failed";
    EXPECT_TRUE(loop->observers.empty());
}

}  // namespace GAME_FILE_LOCAL
