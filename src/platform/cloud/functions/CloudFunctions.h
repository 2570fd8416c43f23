#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/functions/SeasonSchedule.h"
#include "platform/engine/Result.h"
#include "platform/http/RoutingHttpClient.h"
#include "platform/json/JsonFwd.h"

namespace platform::cloud {
class Auth;
struct CloudFaults;
struct FunctionFault;
}

namespace platform::cloud::functions {

class FunctionStore;
class FunctionCall;

// The cloud's own clock, in milliseconds (UTC): the source's time moved by
// whatever it was set or advanced by.
class CloudClock {
public:
    explicit CloudClock(std::function<int64_t()> source) : source_(std::move(source)) {}
    int64_t Now() const { return source_() + offset_; }
    void Set(int64_t nowMs) { offset_ = nowMs - source_(); }
    void Advance(int64_t ms) { offset_ += ms; }

private:
    std::function<int64_t()> source_;
    int64_t offset_ = 0;
};

// The arena's and the raid's cloud functions as this machine answers them:
// "local://cloud/<configuration key>" handlers of the routing client, on
// the cloud's file. Each call runs in one transaction and answers with the
// envelope {"statusCode", "message", "result"}; the routing client delivers
// it at a later poll. A function acting for a character id needs the
// signed-in user to own it (109 otherwise); reading others' progress,
// boards and ranks is open.
class CloudFunctions {
public:
    struct Options {
        // The cloud's file, opened by its database first.
        std::filesystem::path file;
        // Who is signed in.
        const Auth* auth = nullptr;
        // The failures the functions are told to give; may be null.
        const CloudFaults* faults = nullptr;
        // The clock's source; the system clock when empty.
        std::function<int64_t()> clock = nullptr;
        SeasonSchedule arena;
        SeasonSchedule raid;
        // The lowest client version served ("1.2.0"); empty serves every valid one.
        std::string minClientVersion;
        // The arena's one-byte scramble key.
        uint8_t scrambleKey = 0;
        // Seeds the duel ids; 0 draws a seed.
        uint64_t seed = 0;
        // The operator's seed, loaded into a cloud file that holds nothing yet.
        std::filesystem::path seedFile;
    };

    // A schedule without a first start takes the one kept in the file: the
    // seed's, or the moment of the first opening.
    static engine::Result<std::unique_ptr<CloudFunctions>> Open(Options options);
    ~CloudFunctions();

    // The configuration keys answered, one per function.
    static const std::vector<std::string_view>& Keys();
    // Answers "local://cloud/<key>" on the client.
    void Attach(http::RoutingHttpClient& client);
    // The answer to one request.
    http::RoutingHttpClient::LocalReply Answer(const http::HttpRequest& request);

    CloudClock& Clock() { return clock_; }
    FunctionStore& Store() { return *store_; }

    // The largest raid play time one battle counts, in ms.
    static constexpr int64_t kMaxRaidPlayMs = 30LL * 60 * 1000;
    // Most rows a board answers.
    static constexpr std::size_t kMaxBoardRows = 100;
    static constexpr int64_t kStartMmr = 1000;
    static constexpr int64_t kMmrStep = 25;
    static constexpr int64_t kMaxStars = 126;

private:
    using Handler = void (CloudFunctions::*)(FunctionCall&);
    struct Entry {
        std::string_view key;
        Handler handler;
    };
    static const std::vector<Entry>& Entries();

    CloudFunctions(Options options, std::unique_ptr<FunctionStore> store);

    // Loads the seed (bots, players and the seasons already played) into
    // the empty file, in one transaction; throws platform::Error saying why not.
    void LoadSeed(const json::Json& seed);
    // The first start of a feature's schedule, kept in the file.
    void SettleFirstStart(const char* feature, SeasonSchedule& schedule);

    // The answer a forced failure or status gives in place of the work;
    // none when the fault forces neither.
    static std::optional<http::RoutingHttpClient::LocalReply> Forced(const FunctionFault& fault);
    // The signed-in user, who must own the character id (claiming it when
    // nobody does); throws the 109 refusal otherwise.
    void RequireOwner(const std::string& charId);
    // Throws 112 or 113 for a client version that is not served.
    void RequireVersion(const std::string& clientVersion) const;
    // The season running now; throws 111 in a gap.
    SeasonSchedule::Moment RunningSeason(const char* feature, const SeasonSchedule& schedule);
    std::string NewDuelId();
    std::string Scramble(std::string_view text) const;

    // Arena.
    void CurrentTimeInMillis(FunctionCall& call);
    void ArenaJoinSeason(FunctionCall& call);
    void ArenaFindOpponent(FunctionCall& call);
    void ArenaUpdateDuelResult(FunctionCall& call);
    void ArenaGetUserMmrRank(FunctionCall& call);
    void ArenaGetLeaderboard(FunctionCall& call);
    void ArenaClaimReward(FunctionCall& call);
    void ArenaGetCurrentSeasonInfo(FunctionCall& call);
    void ArenaGetUserSeasonProgress(FunctionCall& call);
    void ArenaGetPreviousSeasonId(FunctionCall& call);
    void ArenaGetUserSeasonProgressesAndRewardStatus(FunctionCall& call);
    void ArenaGetDivisionLeaderboard(FunctionCall& call);
    // Raid.
    void RaidGetSeasonData(FunctionCall& call);
    void RaidJoinSeason(FunctionCall& call);
    void RaidFindParty(FunctionCall& call);
    void RaidGetUserProgress(FunctionCall& call);
    void RaidGetLeaderboard(FunctionCall& call);
    void RaidGetRank(FunctionCall& call);
    void RaidGetUpdateBattleResult(FunctionCall& call);

    Options options_;
    std::unique_ptr<FunctionStore> store_;
    CloudClock clock_;
    std::mt19937_64 random_;
};

}  // namespace platform::cloud::functions
