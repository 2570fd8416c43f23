/*
 * Plays wins and losses into HeroWorldMapProgress, then reads back the world-map record it edits
 * and the analytics it causes. The first test hands over a real record through a callback, so the
 * object under test and the checks look at the same data. The second hands over no record and
 * expects locked answers and silence.
 */
#include "features/worldmap/HeroWorldMapProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldMapEntryRig.h"
#include "config/constants/GameConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/stats/EntityAbilities.h"
#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using userdata::NodeStatus;

// The battle's end reaches the hero's record through the world map's
// rules, with the analytics of a first clear.
TEST(HeroWorldMapProgressTest, AWinRecordsTheStarsAndOpensTheNextNodeALossCounts) {
    test_support::ProgressionRig analytics;
    const auto configs = analytics.configs;
    config::GameConfig constants;
    // This start leaves node 0 cleared with one star and node 1 unlocked, so the wins below land
    // on an open node.
    constants.highestDungeonUnlockWhenInit = "1_1_NORMAL";
    const auto record = config::WorldMapUtils::CreateWorldMapData(constants, *configs->GetConfig<config::DungeonConfig>());
    features::HeroWorldMapProgress progress([&record] { return record.get(); }, [configs] { return configs; },
                                            analytics.metric);
    // A run entered on node 1 that the map did not time.
    analytics.metric.StartTrackPlayerProgressionWinDungeonMode(analytics.At(1), 0.0);
    analytics.metric.SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(config::EntityAbilities());

    // The order matters. The first loss counts because node 1 is not cleared yet; the win then
    // gives it two stars, the second loss comes too late to count, and the one-star win does not
    // lower the two stars. The three stars for node 0 are dropped.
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
    // An id outside the table has no next node and answers 0.
    EXPECT_EQ(progress.GetNextNodeId(9999), 0);
    EXPECT_TRUE(progress.NextNodeIsValid(1));
    EXPECT_FALSE(progress.NextNodeIsValid(20)) << "HARD needs 40 stars";
    analytics.metric.EndTrackPlayerProgressionWinDungeonMode(10.0);
    analytics.metric.SendPlayerProgressionWinDungeonMode();
    // Node 1 is won twice but one unlock is reported, since the second win opens nothing new.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"PlayerProgression.UnlockDungeonNode",
                                                           "PlayerProgression.WinDungeonMode",
                                                           "progress_first_win_dungeon"}));
    EXPECT_EQ(analytics.ParamOf("PlayerProgression.UnlockDungeonNode", "nodeId"),
              test_support::ProgressionRig::Value(std::string("1_2")));
    EXPECT_EQ(analytics.ParamOf("progress_first_win_dungeon", "try_count"),
              test_support::ProgressionRig::Value(int64_t{0}))
        << "the run was not entered through the map, so no losses are stored";
}

TEST(HeroWorldMapProgressTest, WithoutARecordNothingChanges) {
    const auto configs = worldmap_test::ShippedWorldMapTables();
    test_support::ProgressionRig analytics;
    // The calls below all meet a null record: the writes do nothing, a status reads as LOCKED and
    // the next node as not valid.
    features::HeroWorldMapProgress progress([] { return nullptr; }, [configs] { return configs; }, analytics.metric);
    progress.ClearDungeonAndUnLockNextDungeon(1, 3);
    progress.UpdateLoseProgress(1);
    EXPECT_EQ(progress.GetNodeStatus(1), NodeStatus::LOCKED);
    EXPECT_FALSE(progress.NextNodeIsValid(1));
    EXPECT_TRUE(analytics.Names().empty());
}

}  // namespace GAME_FILE_LOCAL
