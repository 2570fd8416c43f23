#pragma once

#include <cstdint>

#include "dungeon/signals/DungeonSignalParameters.h"

namespace config {
struct GameConfig;
}
namespace userdata {
struct DungeonWatchVodData;
}

namespace dungeon {

// The win popup's rewarded-video bonuses, counted per day in the hero's
// saved DungeonWatchVodData. The multiplier of the next video is the game
// configuration's rate for that watch (the day's count + 1) plus 1; the
// popup shows it and the bonus command grants with it, then counts the
// watch.
int32_t NextBonusExpMultiplier(const userdata::DungeonWatchVodData& watched, const config::GameConfig& gameConfig);
int32_t NextBonusSoulMultiplier(const userdata::DungeonWatchVodData& watched, const config::GameConfig& gameConfig);

// Adds 1 to the count of that bonus.
void CountBonusVideo(userdata::DungeonWatchVodData& watched, BonusItemType bonus);

// The new day's reset: every count back to 0.
void ResetBonusVideoCounts(userdata::DungeonWatchVodData& watched);

}  // namespace dungeon
