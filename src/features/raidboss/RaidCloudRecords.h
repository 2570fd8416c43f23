#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "userdata/records/ArenaAndRaidRecords.h"

// The raid cloud functions' answers as the raid's state keeps them.
namespace features::raid {

using userdata::RaidDifficulty;

// The four difficulties in their order, as every per-difficulty answer holds them.
inline constexpr RaidDifficulty kRaidDifficulties[] = {RaidDifficulty::Normal, RaidDifficulty::Hard, RaidDifficulty::Hell,
                                                       RaidDifficulty::Insane};

// Which season a progress or rank is asked for; sent by name.
enum class Season : int32_t { Current = 0, Previous = 1 };
constexpr auto EnumNames(Season) {
    return helpers::MakeEnumNames<Season>("Season", {{Season::Current, "Current"}, {Season::Previous, "Previous"}});
}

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

// The companion a party search found: its character id (a "Bot_..." id for a
// bot copy; empty when none) and its power.
struct FindPartyResult {
    int32_t power = 0;
    std::string userId;
};

// A user's play of one difficulty in one season; play time in milliseconds.
struct Progress {
    int32_t battleCount = 0;
    int32_t bossKill = 0;
    int64_t totalPlayTime = 0;
};

struct SeasonProgress {
    bool joined = false;
    // Every difficulty is present.
    std::map<RaidDifficulty, Progress> progressByDifficulty;
};

struct GetUserProgressResult {
    std::map<Season, SeasonProgress> seasonProgressBySeason;
};

// A user's kill rank in one difficulty; the rank means nothing unless available.
struct Rank {
    bool isAvailable = false;
    int32_t rank = 0;
};

struct GetRankingResponse {
    // Every difficulty is present.
    std::map<RaidDifficulty, Rank> rankByDifficulty;
};

// The user's standing in the difficulty after a battle's result.
struct UpdateBattleResultResponse {
    int32_t bossKill = 0;
    int32_t battleCount = 0;
    int64_t totalPlayTime = 0;
    int32_t rank = 0;
};

}  // namespace features::raid
