#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaDatabase.h"

namespace features {

// The end-season claim flag of a user in the default database:
// "arena/seasonal/seasons/{season}/usersWhoClaimRewardStatus/{user}", JSON
// true once claimed. Answers arrive on the game thread.
class EndSeasonRewardStatus {
public:
    enum class Status { Unknown = 0, AlreadyClaimed = 1, YetToBeClaimed = 2 };
    using ReadCallback = std::function<void(bool success, const std::string& message, Status status)>;
    using ClaimCallback = std::function<void(bool success, const std::string& message)>;

    // Fault a refused write of the flag answers with: it was already set.
    static constexpr const char* kPermissionDenied = "Permission denied";

    // On the default instance.
    EndSeasonRewardStatus();
    explicit EndSeasonRewardStatus(DatabaseSource database) : database_(std::move(database)) {}

    // Unknown when the read fails (or the user id is not valid), yet to be
    // claimed for no value or any value but exactly true, claimed for true.
    void Read(int32_t seasonId, const std::string& userId, ReadCallback callback) const;
    // Writes true; the message is the write's fault when it failed.
    void Claim(int32_t seasonId, const std::string& userId, ClaimCallback callback) const;

    static std::string PathOf(int32_t seasonId, const std::string& userId);

private:
    DatabaseSource database_;
};

// The end-season reward claim: the previous season's id, then its flag,
// which is written before the answer. Success only when the write
// completed; a flag already set (read so, or refused as written once) is
// 108 "Already claimed".
class ClaimReward {
public:
    ClaimReward(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, DatabaseSource database = ArenaDatabase::Default());
    void Claim(ArenaCallback<ClaimRewardResult> callback) const;

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::string userId_;
    DatabaseSource database_;
};

// The seasons' progresses with the previous season's reward status: the
// progress function, the previous season's id and the database flag run at
// once, and the answer comes once, after all three.
class GetUserSeasonProgressesAndRewardStatus {
public:
    // The positions of the progress function's "result".
    static constexpr std::size_t kPositions = 5;

    GetUserSeasonProgressesAndRewardStatus(std::shared_ptr<const HttpEndPoints> endPoints, std::vector<SeasonsAndReward> seasonsAndRewards,
                                           std::string userId, DatabaseSource database = ArenaDatabase::Default());
    void Get(ArenaCallback<GetUserSeasonProgressesAndRewardStatusResult> callback) const;

    // The record of the progress function's result: five positions, else
    // platform::Error.
    static GetUserSeasonProgressesAndRewardStatusResult ReadPositions(const platform::json::Json& result);

private:
    std::shared_ptr<const HttpEndPoints> endPoints_;
    std::vector<SeasonsAndReward> seasonsAndRewards_;
    std::string userId_;
    DatabaseSource database_;
};

}  // namespace features
