/*
 * Claims the end-of-season reward through a per-user flag in the realtime database, and gathers
 * season progress and that flag into one answer. Both jobs ask for the previous season's id first,
 * because the flag's path contains it. ClaimReward is a chain: season id, read the flag, write the
 * flag. GetUserSeasonProgressesAndRewardStatus starts two requests without waiting between them
 * and joins their outcomes in a shared MergeState. Its callback runs once all three parts are
 * finished, so each path through the handlers has to finish its part, even on failure.
 */
#include "features/arena/api/ArenaRewardCalls.h"

#include <mutex>
#include <optional>

#include "features/arena/api/ArenaCallSupport.h"
#include "features/arena/api/HttpEndPoints.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"

namespace features {

using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;

EndSeasonRewardStatus::EndSeasonRewardStatus() : database_(ArenaDatabase::Default()) {}

std::string EndSeasonRewardStatus::PathOf(int32_t seasonId, const std::string& userId) {
    // Season 12 and user "u1" give "arena/seasonal/seasons/12/usersWhoClaimRewardStatus/u1".
    return fmt::format("arena/seasonal/seasons/{0}/usersWhoClaimRewardStatus/{1}", seasonId, userId);
}

// The callback's flag tells whether the status could be determined; when it is false the status is
// Unknown. A missing database is reported before a bad id, so with both the caller hears that the
// database is not available.
void EndSeasonRewardStatus::Read(int32_t seasonId, const std::string& userId, ReadCallback callback) const {
    platform::cloud::Database* database = ArenaDatabase::Of(database_);
    if (database == nullptr) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable, Status::Unknown); });
        return;
    }
    // The id becomes a segment of the database path, so it is checked before PathOf uses it.
    if (!CharacterId::IsValidId(userId)) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, kInvalidCharacterIdMessage, Status::Unknown); });
        return;
    }
    database->GetValue(PathOf(seasonId, userId), [callback](TaskResult result, DataSnapshot snapshot) {
        // Completion is tested first, as the snapshot is meaningful only after a completed read.
        // An absent flag means unclaimed, and so does any value whose raw JSON is not exactly
        // true, for example false or the quoted text "true".
        if (!result.Completed()) callback(false, "Unknown error", Status::Unknown);
        else if (!snapshot.Exists()) callback(true, "Status yet to be touched", Status::YetToBeClaimed);
        else if (snapshot.GetRawJsonValue() == "true") callback(true, "Status is claimed", Status::AlreadyClaimed);
        else callback(true, "Status is yet to be claimed", Status::YetToBeClaimed);
    });
}

// Writes the flag without looking at its present value; ClaimReward::Claim does the reading
// beforehand.
void EndSeasonRewardStatus::Claim(int32_t seasonId, const std::string& userId, ClaimCallback callback) const {
    platform::cloud::Database* database = ArenaDatabase::Of(database_);
    if (database == nullptr) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, ArenaDatabase::kNotAvailable); });
        return;
    }
    if (!CharacterId::IsValidId(userId)) {
        ArenaDatabase::AnswerNextFrame([callback] { callback(false, kInvalidCharacterIdMessage); });
        return;
    }
    database->SetRawJsonValue(PathOf(seasonId, userId), "true", [callback](TaskResult result) {
        // The database's fault text is passed on unchanged because ClaimReward compares it with
        // kPermissionDenied.
        if (result.Completed()) callback(true, "Success");
        else callback(false, result.fault.empty() ? "Unknown error" : result.fault);
    });
}

ClaimReward::ClaimReward(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, DatabaseSource database)
    : endPoints_(std::move(endPoints)), userId_(std::move(userId)), database_(std::move(database)) {}

void ClaimReward::Claim(ArenaCallback<ClaimRewardResult> callback) const {
    if (arena_calls::RefuseBadUserId("ClaimReward", userId_, callback)) return;
    // The handlers capture copies of the user id and database source, so the chain does not need
    // this ClaimReward object once it has started.
    GetPreviousSeasonId(endPoints_).Get([callback, userId = userId_, database = database_](
                                            bool success, StatusCode status, const std::string& message,
                                            const GetPreviousSeasonIdResult* previous) {
        if (!success) {
            callback(false, status, message, nullptr);
            return;
        }
        // Copied out of the result because the flag handlers below may run after this one has
        // returned.
        const int32_t seasonId = previous->id;
        const EndSeasonRewardStatus flag(database);
        // The read's success flag and message are ignored: the status alone decides, as a failed
        // read arrives as Unknown.
        flag.Read(seasonId, userId, [callback, userId, seasonId, flag](bool, const std::string&, EndSeasonRewardStatus::Status read) {
            using Status = EndSeasonRewardStatus::Status;
            if (read == Status::AlreadyClaimed) {
                callback(false, StatusCode::ERROR_ALREADY_CLAIM_REWARD, "Already claimed", nullptr);
                return;
            }
            // Covers a failed read and an unavailable database. Stopping here keeps a flag from
            // being written when its state is not known.
            if (read != Status::YetToBeClaimed) {
                callback(false, StatusCode::ERROR, "Unknown", nullptr);
                return;
            }
            flag.Claim(seasonId, userId, [callback](bool written, const std::string& why) {
                // Has no fields; it exists so that success carries a non-null result, as
                // ArenaCallback promises.
                const ClaimRewardResult claimed;
                // A write refused with kPermissionDenied gets the same status as a flag read as
                // claimed, so callers handle one case for both.
                if (written) callback(true, StatusCode::SUCCESS, "Success", &claimed);
                else if (why == EndSeasonRewardStatus::kPermissionDenied)
                    callback(false, StatusCode::ERROR_ALREADY_CLAIM_REWARD, "Already claimed", nullptr);
                else callback(false, StatusCode::ERROR, "Unknown error", nullptr);
            });
        });
    });
}

namespace {

// One part's outcome, for the merge.
struct PartResponse {
    bool finished = false;
    bool error = false;
    bool success = false;
    // A plain number, since the flag part has no server status and reports 0.
    int32_t statusCode = 0;
    std::string message;
};

// What the three parts of one Get share until the merge has answered.
struct MergeState {
    // Guards all the fields below, as the parts may finish on different threads.
    std::mutex mutex;
    PartResponse seasonProgressesResponse;
    PartResponse previousSeasonIdResponse;
    PartResponse rewardClaimStatusResponse;
    bool isRewardClaimed = false;
    // Filled before the progress part is marked finished without error, which is what lets Merge
    // dereference it.
    std::optional<GetUserSeasonProgressesAndRewardStatusResult> seasonProgresses;
    // Keeps the answer single. Two parts can both record themselves before either enters Merge;
    // both then see three finished parts, and the second returns here.
    bool reported = false;
    ArenaCallback<GetUserSeasonProgressesAndRewardStatusResult> callback;
};

// Answers once every part has finished; the first failed part decides a failure.
void Merge(const std::shared_ptr<MergeState>& state) {
    std::unique_lock lock(state->mutex);
    if (state->reported || !state->seasonProgressesResponse.finished || !state->previousSeasonIdResponse.finished ||
        !state->rewardClaimStatusResponse.finished)
        return;
    state->reported = true;
    auto callback = std::move(state->callback);
    // The order of this list is the priority of errors: if the progress call and the season id
    // call both failed, the caller gets the progress call's status and message.
    for (const PartResponse* part : {&state->seasonProgressesResponse, &state->previousSeasonIdResponse, &state->rewardClaimStatusResponse}) {
        if (!part->error) continue;
        // Copied under the lock, because it is read after the unlock.
        const PartResponse failed = *part;
        // Released first so that the caller's code does not run while the mutex is held.
        lock.unlock();
        callback(false, static_cast<StatusCode>(failed.statusCode), failed.message, nullptr);
        return;
    }
    GetUserSeasonProgressesAndRewardStatusResult result = *state->seasonProgresses;
    // Replaces the claim value decoded from position 2 of the server's reply with the one found
    // through the database.
    result.rewardClaimStatus = state->isRewardClaimed;
    const PartResponse progress = state->seasonProgressesResponse;
    lock.unlock();
    // Status and message come from the progress part; those of the other two are dropped on
    // success.
    callback(true, static_cast<StatusCode>(progress.statusCode), progress.message, &result);
}

// The pointer to member selects which of the three parts to fill. Values such as isRewardClaimed
// must be stored before this call, because it may trigger the answer.
void Finish(const std::shared_ptr<MergeState>& state, PartResponse MergeState::*part, bool error, bool success, StatusCode status,
            std::string message) {
    {
        // The inner block ends the lock before Merge takes the same mutex; std::mutex cannot be
        // locked twice by one thread.
        std::lock_guard lock(state->mutex);
        PartResponse& response = (*state).*part;
        response.finished = true;
        response.error = error;
        response.success = success;
        response.statusCode = static_cast<int32_t>(status);
        response.message = std::move(message);
    }
    Merge(state);
}

}  // namespace

GetUserSeasonProgressesAndRewardStatus::GetUserSeasonProgressesAndRewardStatus(std::shared_ptr<const HttpEndPoints> endPoints,
                                                                               std::vector<SeasonsAndReward> seasonsAndRewards,
                                                                               std::string userId, DatabaseSource database)
    : endPoints_(std::move(endPoints)), seasonsAndRewards_(std::move(seasonsAndRewards)), userId_(std::move(userId)),
      database_(std::move(database)) {}

GetUserSeasonProgressesAndRewardStatusResult GetUserSeasonProgressesAndRewardStatus::ReadPositions(const platform::json::Json& result) {
    // Positions 0 to 4 are read below, so this check has to guarantee at least five. Further
    // positions are ignored.
    if (!result.is_array() || result.size() < kPositions)
        throw platform::Error(fmt::format("\"result\" holds fewer than {0} positions", kPositions));
    GetUserSeasonProgressesAndRewardStatusResult record;
    record.currentSeason = arena_calls::Decode<GetUserSeasonProgressResult>(result[0]);
    record.previousSeason = arena_calls::Decode<GetUserSeasonProgressResult>(result[1]);
    // Null leaves the claim status false; any other value that is not a boolean fails the reply.
    if (!result[2].is_null()) {
        if (!result[2].is_boolean()) throw platform::Error("position 2 is not true or false");
        record.rewardClaimStatus = result[2].get<bool>();
    }
    record.mmrRankOfCurrentSeason = arena_calls::Decode<MmrRank>(result[3]);
    record.mmrRankOfPreviousSeason = arena_calls::Decode<MmrRank>(result[4]);
    return record;
}

void GetUserSeasonProgressesAndRewardStatus::Get(ArenaCallback<GetUserSeasonProgressesAndRewardStatusResult> callback) const {
    if (arena_calls::RefuseBadUserId("GetUserSeasonProgressesAndRewardStatus", userId_, callback)) return;
    // Held by shared_ptr in each handler, so it lives until the last of them is gone. The callback
    // is put in before the first request starts, as Merge may need it from then on.
    auto state = std::make_shared<MergeState>();
    state->callback = std::move(callback);

    const std::string url = arena_calls::WithQuery(endPoints_->GetUserSeasonProgressesAndRewardStatus(),
                                                   {{"seasonsAndReward", arena_calls::JoinNames(seasonsAndRewards_)}, {"userId", userId_}});
    ArenaHttpRequest().Act(
        url,
        [state](StatusCode status, const std::string& message, const ResponseFromServer& response) {
            try {
                // Decoded before the lock is taken, so the other parts do not wait for the
                // parsing.
                auto record = ReadPositions(response.Result());
                std::lock_guard lock(state->mutex);
                state->seasonProgresses = std::move(record);
            } catch (const platform::Error& error) {
                core::DLog::LogError(fmt::format("GetUserSeasonProgressesAndRewardStatus: invalid reply: {0}", error.what()));
                // A reply that does not decode still finishes its part, as an error, so the merge
                // can answer.
                Finish(state, &MergeState::seasonProgressesResponse, true, false, StatusCode::ERROR, kInvalidReplyMessage);
                return;
            }
            Finish(state, &MergeState::seasonProgressesResponse, false, true, status, message);
        },
        [state](StatusCode status, const std::string& message) {
            Finish(state, &MergeState::seasonProgressesResponse, true, false, status, message);
        });

    GetPreviousSeasonId(endPoints_).Get([state, userId = userId_, database = database_](
                                            bool success, StatusCode status, const std::string& message,
                                            const GetPreviousSeasonIdResult* previous) {
        // Having no previous season is not a failure here: nothing is left to claim, so the reward
        // is reported as claimed and both remaining parts finish without error.
        if (!success && status == StatusCode::ERROR_PREVIOUS_SEASON_NOT_EXISTED) {
            {
                std::lock_guard lock(state->mutex);
                state->isRewardClaimed = true;
            }
            Finish(state, &MergeState::rewardClaimStatusResponse, false, true, static_cast<StatusCode>(0), "");
            Finish(state, &MergeState::previousSeasonIdResponse, false, true, status, message);
            return;
        }
        if (!success) {
            // Without a season id the flag cannot be read, so its part is closed here with the
            // same error; left open, it would keep the merge waiting.
            Finish(state, &MergeState::rewardClaimStatusResponse, true, false, status, message);
            Finish(state, &MergeState::previousSeasonIdResponse, true, false, status, message);
            return;
        }
        const int32_t seasonId = previous->id;
        // Cannot complete the merge yet, because the flag part is still open until the read below
        // answers.
        Finish(state, &MergeState::previousSeasonIdResponse, false, true, status, message);
        EndSeasonRewardStatus(database).Read(seasonId, userId, [state](bool read, const std::string& why, EndSeasonRewardStatus::Status flag) {
            if (read) {
                {
                    std::lock_guard lock(state->mutex);
                    // Stored before Finish; YetToBeClaimed gives false.
                    state->isRewardClaimed = flag == EndSeasonRewardStatus::Status::AlreadyClaimed;
                }
                Finish(state, &MergeState::rewardClaimStatusResponse, false, true, static_cast<StatusCode>(0), why);
            } else {
                // A failed flag read fails the whole answer, with status 0 and the reason as
                // message, unless the progress call failed too and takes priority.
                Finish(state, &MergeState::rewardClaimStatusResponse, true, false, static_cast<StatusCode>(0), why);
            }
        });
    });
}

}  // namespace features
