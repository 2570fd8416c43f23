#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/api/ArenaCloudRecords.h"
#include "features/arena/api/StatusCode.h"
#include "userdata/records/ArenaAndRaidRecords.h"

// The arena's cloud-function calls. Each is built with the endpoint set and
// its parameters, started once, and answers once on the game thread: the
// success flag, the status, the server's message and, on success only, the
// decoded result. A user id that cannot name a record is refused before
// any request with 101 "Invalid character id"; a reply whose result does
// not decode fails with 100 "Invalid reply".
namespace features {

class HttpEndPoints;

template <typename Result>
using ArenaCallback = std::function<void(bool success, StatusCode status, const std::string& message, const Result* result)>;

class JoinSeason {
public:
    static constexpr int32_t kTimeout = 5;

    JoinSeason(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, int32_t level, int64_t power,
               std::string clientVersion);
    void Join(ArenaCallback<JoinSeasonResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string userId_;
    int32_t level_;
    int64_t power_;
    std::string clientVersion_;
};

class FindOpponent {
public:
    // The current duel's id: set by every successful search (empty when the
    // answer has none) and sent with the duel's result. Game thread only.
    static std::string DUEL_ID;

    FindOpponent(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, std::string clientVersion);
    void Find(ArenaCallback<FindOpponentResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string userId_;
    std::string clientVersion_;
};

class UpdateDuelResult {
public:
    UpdateDuelResult(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, std::string opponentId,
                     DuelResult result, int32_t level, int64_t power);
    // POSTs the scrambled report with the current duel id.
    void Update(ArenaCallback<UpdateDuelResultData> callback) const;
    // The report before it is scrambled.
    std::string Body() const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string userId_;
    std::string opponentId_;
    DuelResult result_;
    int32_t level_;
    int64_t power_;
};

class GetUserMmrRank {
public:
    GetUserMmrRank(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId);
    void Get(ArenaCallback<GetUserMmrRankResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string userId_;
};

class GetLeaderboard {
public:
    GetLeaderboard(std::shared_ptr<const HttpEndPoints> endPoints, std::vector<Seasons> seasons);
    void Get(ArenaCallback<GetLeaderboardResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::vector<Seasons> seasons_;
};

class GetDivisionLeaderboard {
public:
    GetDivisionLeaderboard(std::shared_ptr<const HttpEndPoints> endPoints, TierName tier, userdata::ArenaDivision division);
    void Get(ArenaCallback<GetDivisionLeaderboardResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    TierName tier_;
    userdata::ArenaDivision division_;
};

class GetCurrentSeasonInfo {
public:
    explicit GetCurrentSeasonInfo(std::shared_ptr<const HttpEndPoints> endPoints);
    void Get(ArenaCallback<GetCurrentSeasonInfoResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

class GetUserSeasonProgress {
public:
    GetUserSeasonProgress(std::shared_ptr<const HttpEndPoints> endPoints, int32_t seasonId, std::string userId);
    void Get(ArenaCallback<GetUserSeasonProgressResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    int32_t seasonId_;
    std::string userId_;
};

class GetPreviousSeasonId {
public:
    explicit GetPreviousSeasonId(std::shared_ptr<const HttpEndPoints> endPoints);
    void Get(ArenaCallback<GetPreviousSeasonIdResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

// Board rows as the leaderboard functions write them: "existed" and "data",
// an object of rows by user id, each "r" (rank) and "d" ("dn", "l", "p",
// "s", "gi", "cc"). Rows whose member name is no valid character id are
// dropped; at most kMaxRows are kept; the rest are sorted by rank. Throws
// platform::Error for a board or row of the wrong form.
struct LeaderboardReader {
    static constexpr std::size_t kMaxRows = 200;
    static Leaderboard Read(const platform::json::Json& board);
};

}  // namespace features
