/*
 * Turns the day's watch counts into the next video's multiplier, and advances or clears those
 * counts. Reading a multiplier leaves the count as it is.
 */
#include "dungeon/scene/WinBonusVideos.h"

#include "config/constants/GameConfig.h"
#include "userdata/records/DungeonRunRecords.h"

namespace dungeon {

int32_t NextBonusExpMultiplier(const userdata::DungeonWatchVodData& watched, const config::GameConfig& gameConfig) {
    // With a count of 0 this asks for the rate of watch 1; a rate of 2 then gives a multiplier of
    // 3.
    return gameConfig.GetBonusExpFromWatchVodRate(watched.watchVodBonusExpCount + 1) + 1;
}

int32_t NextBonusSoulMultiplier(const userdata::DungeonWatchVodData& watched, const config::GameConfig& gameConfig) {
    return gameConfig.GetBonusSoulFromWatchVodRate(watched.watchVodBonusSoulCount + 1) + 1;
}

void CountBonusVideo(userdata::DungeonWatchVodData& watched, BonusItemType bonus) {
    switch (bonus) {
        case BonusItemType::Exp: ++watched.watchVodBonusExpCount; return;
        case BonusItemType::Soul: ++watched.watchVodBonusSoulCount; return;
        case BonusItemType::Item: ++watched.watchVodRandomItemCount; return;
    }
}

void ResetBonusVideoCounts(userdata::DungeonWatchVodData& watched) { watched = userdata::DungeonWatchVodData{}; }

}  // namespace dungeon
