/*
 * Checks the reward multiplier offered for the next bonus video. The videos already counted for a
 * bonus serve as index into that bonus's list of rates, and one is added to the rate found.
 */
#include <gtest/gtest.h>

#include "config/constants/GameConfig.h"
#include "dungeon/scene/WinBonusVideos.h"
#include "userdata/records/DungeonRunRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon::BonusItemType;

TEST(WinBonusVideosTest, TheNextVideosMultiplierIsTheRateOfItsWatchNumberPlusOne) {
    config::GameConfig gameConfig;
    gameConfig.bonusExpFromWatchVodRate = {2, 3, 5};
    gameConfig.bonusSoulFromWatchVodRate = {1, 4};
    userdata::DungeonWatchVodData watched;

    EXPECT_EQ(dungeon::NextBonusExpMultiplier(watched, gameConfig), 3) << "the first video of a day: watch 1";
    // No video counted yet, so index 0 is used: 1 + 1 = 2.
    EXPECT_EQ(dungeon::NextBonusSoulMultiplier(watched, gameConfig), 2);

    dungeon::CountBonusVideo(watched, BonusItemType::Exp);
    dungeon::CountBonusVideo(watched, BonusItemType::Exp);
    // Two videos counted lead to index 2: 5 + 1 = 6.
    EXPECT_EQ(dungeon::NextBonusExpMultiplier(watched, gameConfig), 6);
    EXPECT_EQ(dungeon::NextBonusSoulMultiplier(watched, gameConfig), 2) << "each bonus counts its own videos";

    dungeon::CountBonusVideo(watched, BonusItemType::Soul);
    dungeon::CountBonusVideo(watched, BonusItemType::Item);
    // One soul video leads to index 1: 4 + 1 = 5. The item video raised only its own count.
    EXPECT_EQ(dungeon::NextBonusSoulMultiplier(watched, gameConfig), 5);
    EXPECT_EQ(watched.watchVodRandomItemCount, 1);

    dungeon::ResetBonusVideoCounts(watched);
    EXPECT_EQ(watched.watchVodBonusExpCount, 0);
    EXPECT_EQ(watched.watchVodBonusSoulCount, 0);
    EXPECT_EQ(watched.watchVodRandomItemCount, 0);
    EXPECT_EQ(dungeon::NextBonusExpMultiplier(watched, gameConfig), 3);
}

}  // namespace GAME_FILE_LOCAL
