#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/api/ArenaCalls.h"
#include "features/raidboss/RaidCloudRecords.h"

// The raid's cloud-function calls, on the arena's client: each is built with
// the raid endpoint set and its parameters, started once with the callback
// it keeps, and answers once on the game thread (nothing when no callback
// was given). Results are read key by key; a user id that cannot name a
// record is refused before any request with 101 "Invalid character id", and
// a result of the wrong form fails with 100 "Invalid reply".
namespace features::raid {

class HttpEndPoints;

template <typename Result>
using RaidCallback = ArenaCallback<Result>;
// For the calls whose answer holds no result.
struct NoResult {};

class GetSeasonData {
public:
    explicit GetSeasonData(std::shared_ptr<const HttpEndPoints> endPoints) : endPoints_(std::move(endPoints)) {}
    void Get(RaidCallback<GetSeasonDataResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
};

class JoinSeason {
public:
    JoinSeason(std::shared_ptr<const HttpEndPoints> endPoints, std::string uid, std::string clientVersion)
        : endPoints_(std::move(endPoints)), uid_(std::move(uid)), clientVersion_(std::move(clientVersion)) {}
    void Join(RaidCallback<NoResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string uid_;
    std::string clientVersion_;
};

class FindParty {
public:
    FindParty(std::shared_ptr<const HttpEndPoints> endPoints, RaidDifficulty di, int32_t gi, int32_t p, std::string uid, bool sm,
              std::string clientVersion)
        : endPoints_(std::move(endPoints)), di_(di), gi_(gi), p_(p), uid_(std::move(uid)), sm_(sm),
          clientVersion_(std::move(clientVersion)) {}
    void Find(RaidCallback<FindPartyResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    RaidDifficulty di_;
    int32_t gi_;
    int32_t p_;
    std::string uid_;
    bool sm_;
    std::string clientVersion_;
};

class GetUserProgress {
public:
    // The seasons are asked Current first, each once, whatever the order given.
    GetUserProgress(std::shared_ptr<const HttpEndPoints> endPoints, const std::vector<Season>& seasons, std::string uid);
    void Get(RaidCallback<GetUserProgressResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::vector<Season> seasons_;
    std::string uid_;
};

class GetLeaderboard {
public:
    // Rows whose member name is no valid character id are dropped; at most
    // kMaxRows are kept, in ascending rank.
    static constexpr std::size_t kMaxRows = 200;

    GetLeaderboard(std::shared_ptr<const HttpEndPoints> endPoints, int32_t di) : endPoints_(std::move(endPoints)), di_(di) {}
    void Get(RaidCallback<GetLeaderboardResponse> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    int32_t di_;
};

class GetRanking {
public:
    GetRanking(std::shared_ptr<const HttpEndPoints> endPoints, Season s, std::string uid)
        : endPoints_(std::move(endPoints)), s_(s), uid_(std::move(uid)) {}
    void Get(RaidCallback<GetRankingResponse> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    Season s_;
    std::string uid_;
};

class UpdateBattleResult {
public:
    UpdateBattleResult(std::shared_ptr<const HttpEndPoints> endPoints, RaidDifficulty di, std::string uid, bool ibd)
        : endPoints_(std::move(endPoints)), di_(di), uid_(std::move(uid)), ibd_(ibd) {}
    void Update(RaidCallback<UpdateBattleResultResponse> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    RaidDifficulty di_;
    std::string uid_;
    bool ibd_;
};

}  // namespace features::raid
