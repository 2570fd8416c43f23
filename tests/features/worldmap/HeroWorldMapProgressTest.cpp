#include "features/worldmap/HeroWorldMapProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldMapEntryRig.h"
#include "config/constants/GameConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "features/worldmap/WorldMapAnalytics.h"

namespace GAME_FILE_LOCAL {

using userdata::NodeStatus;

// The battle's end reaches the hero's record through the world map's
// rules, with the analytics of a first clear.
TEST(HeroWorldMapProgressTest, AWinRecordsTheStarsAndOpensTheNextNodeALossCounts) {
    const auto configs = worldmap_test::ShippedWorldMapTables();
    config::GameConfig constants;
    constants.highestDungeonUnlockWhenInit = "1_1_NORMAL";
    const auto record = config::WorldMapUtils::CreateWorldMapData(constants, *configs->GetConfig<config::DungeonConfig>());
    features::WorldMapAnalytics analytics(nullptr);
    features::HeroWorldMapProgress progress([&record] { return record.get(); }, [configs] { return configs; },
                                            analytics);

    progress.UpdateLoseProgress(1);
    progress.ClearDungeonAndUnLockNextDungeon(1, 2);
    progress.UpdateLoseProgress(1);
    progress.ClearDungeonAndUnLockNextDungeon(1, 1);
    progress.ClearDungeonAndUnLockNextDungeon(0, 3);

    EXPECT_EQ(progress.GetNodeStatus(1), NodeStatus::TWO_STAR);
    EXPECT_EQ(record->GetNodeProgress(1).loseBeforeClear, 1);
    EXPECT_EQ(progress.GetNodeStatus(2), NodeStatus::UNLOCKED);
    EXPECT_EQ(progress.GetNodeStatus(0), NodeStatus::ONE_STAR) << "the tutorial is left alone";
    EXPECT_EQ(progress.GetNextNodeId(10), 11);
    EXPECT_EQ(progress.GetNextNodeId(9999), 0);
    EXPECT_TRUE(progress.NextNodeIsValid(1));
    EXPECT_FALSE(progress.NextNodeIsValid(20)) << "HARD needs 40 stars";
    EXPECT_EQ(analytics.Sent(), (std::vector<std::string>{"PlayerProgression.WinDungeonMode.FirstWin true",
                                                          "PlayerProgression.UnlockDungeonNode node 2"}))
        << "the run was not entered through the map, so no losses are sent";
}

TEST(HeroWorldMapProgressTest, WithoutARecordNothingChanges) {
    const auto configs = worldmap_test::ShippedWorldMapTables();
    features::WorldMapAnalytics analytics(nullptr);
    features::HeroWorldMapProgress progress([] { return nullptr; }, [configs] { return configs; }, analytics);
    progress.ClearDungeonAndUnLockNextDungeon(1, 3);
    progress.UpdateLoseProgress(1);
    EXPECT_EQ(progress.GetNodeStatus(1), NodeStatus::LOCKED);
    EXPECT_FALSE(progress.NextNodeIsValid(1));
    EXPECT_TRUE(analytics.Sent().empty());
}

}  // namespace GAME_FILE_LOCAL
