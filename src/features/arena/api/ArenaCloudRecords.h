#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/arena/api/StatusCode.h"
#include "platform/json/JsonFwd.h"
#include "userdata/records/UserSeasonProgress.h"

// The records the arena's cloud functions answer with, under the server's keys.
namespace features {

using userdata::TierName;
using userdata::UserSeasonProgress;

struct CurrentSeasonInfo {
    int32_t seasonCount = 0;
    int32_t seasonId = 0;
    int64_t currentSeasonStartTime = 0;   // milliseconds
    int64_t previousSeasonStartTime = 0;  // milliseconds

    static const platform::json::FieldTable<CurrentSeasonInfo>& JsonFields();
};

struct JoinSeasonResult {
    CurrentSeasonInfo currentSeasonInfo;
    UserSeasonProgress newSeasonProgress;

    static const platform::json::FieldTable<JoinSeasonResult>& JsonFields();
};

// The opponent's progress and character id; an id beginning "Bot" names a
// bot copy.
struct FindOpponentResult : UserSeasonProgress {
    std::string userId;

    static const platform::json::FieldTable<FindOpponentResult>& JsonFields();
};

// The scrambled answer of the opponent search.
struct EncryptedResult {
    std::string v;

    static const platform::json::FieldTable<EncryptedResult>& JsonFields();
};

struct DecryptedResult {
    FindOpponentResult o;
    std::string di;  // the duel id

    static const platform::json::FieldTable<DecryptedResult>& JsonFields();
};

enum class DuelResult : int32_t { Win = 1, Lose = -1 };

// The user's progress after a duel, with its MMR rank.
struct UpdateDuelResultData : UserSeasonProgress {
    int32_t rank = 0;

    static const platform::json::FieldTable<UpdateDuelResultData>& JsonFields();
};

struct GetUserMmrRankResult {
    int32_t rank = 0;

    static const platform::json::FieldTable<GetUserMmrRankResult>& JsonFields();
};

struct MmrRank {
    bool existed = false;
    std::string message;
    StatusCode statusCode = static_cast<StatusCode>(0);
    int32_t rank = 0;

    static const platform::json::FieldTable<MmrRank>& JsonFields();
};

enum class Seasons : int32_t { current = 0, previous = 1 };
constexpr auto EnumNames(Seasons) {
    return helpers::MakeEnumNames<Seasons>("Seasons", {{Seasons::current, "current"}, {Seasons::previous, "previous"}});
}

enum class SeasonsAndReward : int32_t { current = 0, previous = 1, reward = 2 };
constexpr auto EnumNames(SeasonsAndReward) {
    using E = SeasonsAndReward;
    return helpers::MakeEnumNames<E>("SeasonsAndReward", {{E::current, "current"}, {E::previous, "previous"}, {E::reward, "reward"}});
}

// One row of an arena leaderboard as the leaderboard functions answer it.
struct UserAndRank {
    std::string userId;
    int32_t rank = 0;
    std::string displayName;
    int32_t level = 0;
    int64_t power = 0;
    int32_t stars = 0;
    // The hero group; 0 when the server has none.
    int32_t groupId = 0;
    std::string countryCode;
};

struct Leaderboard {
    bool existed = false;
    // By ascending rank.
    std::vector<UserAndRank> userAndRankList;
};

struct GetLeaderboardResult {
    std::vector<Seasons> seasons;  // as requested
    std::vector<Leaderboard> leaderboards;  // in reply order

    // The current season's board: the first when two were asked for or the
    // one asked for is the current; else an empty board.
    Leaderboard Current() const;
    // The previous season's board: the second when two were asked for, the
    // first when the one asked for is the previous; else an empty board.
    Leaderboard Previous() const;
};

struct GetDivisionLeaderboardResult {
    Leaderboard leaderboard;
};

struct GetCurrentSeasonInfoResult {
    int32_t seasonId = 0;
    int64_t currentSeasonStartTime = 0;  // milliseconds
    int64_t currentSeasonEndTime = 0;    // milliseconds
    int32_t seasonCount = 0;

    static const platform::json::FieldTable<GetCurrentSeasonInfoResult>& JsonFields();
};

struct GetUserSeasonProgressResult {
    bool joined = false;
    UserSeasonProgress data;

    static const platform::json::FieldTable<GetUserSeasonProgressResult>& JsonFields();
};

struct GetPreviousSeasonIdResult {
    int32_t id = 0;

    static const platform::json::FieldTable<GetPreviousSeasonIdResult>& JsonFields();
};

struct ClaimRewardResult {};

struct GetUserSeasonProgressesAndRewardStatusResult {
    GetUserSeasonProgressResult currentSeason;
    GetUserSeasonProgressResult previousSeason;
    bool rewardClaimStatus = false;
    MmrRank mmrRankOfCurrentSeason;
    MmrRank mmrRankOfPreviousSeason;
};

}  // namespace features
