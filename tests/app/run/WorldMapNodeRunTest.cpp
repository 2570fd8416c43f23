#include "app/run/WorldMapNodeRun.h"

#include <gtest/gtest.h>

#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

TEST(WorldMapNodeRunTest, StageOnesMonstersSpawnWithEverythingTheyAreBuiltWith) {
    test_support::LogCapture log;
    app_test::NodeOneBattle battle;
    battle.Start();
    // Ten seconds of game time: the set-up, the start and the first wave.
    while (battle.Frames() < 500) battle.Frame();
    EXPECT_GT(battle.Run().MonstersSpawned(), 0) << battle.Run().Summary();
    EXPECT_EQ(log.CountErrors("is null"), 0) << "a monster was built without one of its services";
    EXPECT_EQ(log.CountErrors("Load character error"), 0);
    EXPECT_EQ(log.CountErrors("is not loaded"), 0);
}

}  // namespace GAME_FILE_LOCAL
