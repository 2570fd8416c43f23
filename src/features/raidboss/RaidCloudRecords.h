#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The raid cloud functions' answers as the raid's state keeps them.
namespace features::raid {

// The current season as the season-data function reports it; times are
// milliseconds on the server-time function's clock.
struct GetSeasonDataResult {
    int32_t seasonId = 0;
    // Negative when there is no previous season.
    int32_t previousSeasonId = 0;
    int64_t currentSeasonStartTime = 0;
    int64_t currentSeasonEndTime = 0;
    bool isCurrentSeasonUnderTransition = false;
    int32_t seasonCount = 0;
    bool isFirstSeason = false;

    bool IsPreviousSeasonExisted() const { return previousSeasonId >= 0; }
};

// One row of a difficulty's leaderboard.
struct UserInfo {
    std::string userId;
    int32_t battleCount = 0;
    int32_t bossKill = 0;
    int64_t totalPlayTime = 0;
    std::string displayName;
    int32_t groupId = 0;
    int32_t level = 0;
    int64_t power = 0;
    int32_t rank = 0;
    std::string countryCode;
};

// A difficulty's leaderboard, in ascending rank.
struct GetLeaderboardResponse {
    bool existed = false;
    std::vector<UserInfo> leaderboard;
};

}  // namespace features::raid
