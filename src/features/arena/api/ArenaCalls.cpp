/*
 * Turns each arena cloud call into a URL or POST body, sends it and hands the decoded reply to the
 * caller's callback. Replies that map directly to a record go through RequestRecord, while the two
 * leaderboard calls walk the JSON with LeaderboardReader because rows are keyed by user id.
 * FindOpponent and UpdateDuelResult share the static DUEL_ID, so a search has to succeed before
 * its duel is reported. The reply handlers written here capture copies and not the call object, so
 * they do not depend on that object still being alive when the answer arrives.
 */
#include "features/arena/api/ArenaCalls.h"

#include <algorithm>

#include "features/arena/api/ArenaCallSupport.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/Xor.h"
#include "platform/http/Url.h"
#include "platform/json/Json.h"

namespace features {

using arena_calls::Query;
using arena_calls::RefuseBadUserId;
using arena_calls::RequestRecord;
using arena_calls::ReadInt;
using arena_calls::ReadObject;
using arena_calls::ReadText;
using arena_calls::WithQuery;
using platform::json::Json;

// Appends the pairs in the order given, so {"userId", "a&b"}, {"l", "7"} adds "?userId=a%26b&l=7".
// Only values are encoded: keys must already be fit for a URL, and the url passed in must not hold
// a query of its own. An empty query returns the url unchanged.
std::string arena_calls::WithQuery(std::string url, const Query& query) {
    for (std::size_t i = 0; i < query.size(); ++i) {
        url += i == 0 ? '?' : '&';
        url += query[i].first;
        url += '=';
        url += platform::http::PercentEncode(query[i].second);
    }
    return url;
}

// Collects the rows in the object's own order, then sorts, then cuts. One malformed row throws and
// loses the whole board; a row with an invalid id is merely skipped.
Leaderboard LeaderboardReader::Read(const Json& board) {
    if (!board.is_object()) throw platform::Error("a leaderboard is not an object");
    Leaderboard leaderboard;
    leaderboard.existed = arena_calls::ReadBool(board, "existed");
    for (const auto& [userId, row] : ReadObject(board, "data").items()) {
        // Checked before the id, so a row of the wrong form fails the board even if its id would
        // have dropped it.
        if (!row.is_object()) throw platform::Error("a leaderboard row is not an object");
        if (!CharacterId::IsValidId(userId)) continue;
        const Json& details = ReadObject(row, "d");
        UserAndRank entry;
        entry.userId = userId;
        entry.rank = ReadInt<int32_t>(row, "r");
        entry.displayName = ReadText(details, "dn");
        entry.level = ReadInt<int32_t>(details, "l");
        entry.power = ReadInt<int64_t>(details, "p");
        entry.stars = ReadInt<int32_t>(details, "s");
        entry.groupId = ReadInt<int32_t>(details, "gi");
        entry.countryCode = ReadText(details, "cc");
        leaderboard.userAndRankList.push_back(std::move(entry));
    }
    auto& rows = leaderboard.userAndRankList;
    // Stable, so rows of equal rank keep the order in which the JSON object gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const UserAndRank& a, const UserAndRank& b) { return a.rank < b.rank; });
    // The cut has to follow the sort: of 250 valid rows the 200 with the lowest rank numbers stay,
    // not the first 200 read.
    if (rows.size() > kMaxRows) rows.resize(kMaxRows);
    return leaderboard;
}

JoinSeason::JoinSeason(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, int32_t level, int64_t power,
                       std::string clientVersion)
    : endPoints_(std::move(endPoints)), userId_(std::move(userId)), level_(level), power_(power), clientVersion_(std::move(clientVersion)) {}

void JoinSeason::Join(ArenaCallback<JoinSeasonResult> callback) const {
    // The callback is still needed for the refusal here, so it is moved away only in the final
    // call.
    if (RefuseBadUserId("JoinSeason", userId_, callback)) return;
    const std::string url = WithQuery(endPoints_->JoinSeason(), {{"userId", userId_},
                                                                 {"clientVersion", clientVersion_},
                                                                 {"l", std::to_string(level_)},
                                                                 {"p", std::to_string(power_)}});
    // Waits at most kTimeout, 5 seconds, where the other calls take the 60-second default.
    RequestRecord("JoinSeason", ArenaHttpRequest(kTimeout), url, std::move(callback));
}

// One id for the whole process, not one per search object: if two searches overlap, the one
// answered last decides it.
std::string FindOpponent::DUEL_ID;

FindOpponent::FindOpponent(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, std::string clientVersion)
    : endPoints_(std::move(endPoints)), userId_(std::move(userId)), clientVersion_(std::move(clientVersion)) {}

// Decodes in two layers: the reply's result gives an EncryptedResult, and its v, passed through
// Xor::Apply, is JSON text that gives the opponent in o and the duel id in di.
void FindOpponent::Find(ArenaCallback<FindOpponentResult> callback) const {
    if (RefuseBadUserId("FindOpponent", userId_, callback)) return;
    const std::string url = WithQuery(endPoints_->FindOpponent(), {{"userId", userId_}, {"clientVersion", clientVersion_}});
    RequestRecord<EncryptedResult>(
        "FindOpponent", ArenaHttpRequest(), url,
        [callback](bool success, StatusCode status, const std::string& message, const EncryptedResult* encrypted) {
            // Must come before encrypted is dereferenced, since a failure carries no result.
            if (!success) {
                callback(false, status, message, nullptr);
                return;
            }
            const auto decrypted = platform::json::Read<DecryptedResult>(Xor::Apply(encrypted->v));
            if (!decrypted.Ok()) {
                arena_calls::FailInvalidReply("FindOpponent", decrypted.ErrorMessage(), callback);
                return;
            }
            // Stored before the callback runs, so a callback that reports a duel at once sends the
            // new id. A failed search or decode returns earlier and leaves the former id in place.
            DUEL_ID = decrypted.Value().di;
            // Points into the local decrypted, so the callback must copy whatever it wants to
            // keep.
            callback(true, status, message, &decrypted.Value().o);
        });
}

UpdateDuelResult::UpdateDuelResult(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId, std::string opponentId,
                                   DuelResult result, int32_t level, int64_t power)
    : endPoints_(std::move(endPoints)), userId_(std::move(userId)), opponentId_(std::move(opponentId)), result_(result), level_(level),
      power_(power) {}

// Reads DUEL_ID when called, not when the object was built. The result goes out as its enum
// number: a loss at level 10 with power 2500 gives "result=-1" and ends in "&l=10&p=2500". Texts
// are encoded so that an "&" or "=" inside an id cannot split a field.
std::string UpdateDuelResult::Body() const {
    using platform::http::PercentEncode;
    return fmt::format("userId={0}&opponentId={1}&result={2}&duelId={3}&l={4}&p={5}", PercentEncode(userId_),
                       PercentEncode(opponentId_), static_cast<int32_t>(result_), PercentEncode(FindOpponent::DUEL_ID), level_,
                       power_);
}

void UpdateDuelResult::Update(ArenaCallback<UpdateDuelResultData> callback) const {
    if (RefuseBadUserId("UpdateDuelResult", userId_, callback)) return;
    if (RefuseBadUserId("UpdateDuelResult", opponentId_, callback)) return;
    // The body is built and scrambled at this moment, so a later search does not alter a report
    // already sent. The callback is copied into both handlers because either one may have to
    // answer.
    ArenaHttpRequest().ActPost(endPoints_->UpdateDuelResult(), Xor::Apply(Body()),
                               arena_calls::DecodingSuccess("UpdateDuelResult", callback), arena_calls::Failure(callback));
}

GetUserMmrRank::GetUserMmrRank(std::shared_ptr<const HttpEndPoints> endPoints, std::string userId)
    : endPoints_(std::move(endPoints)), userId_(std::move(userId)) {}

void GetUserMmrRank::Get(ArenaCallback<GetUserMmrRankResult> callback) const {
    if (RefuseBadUserId("GetUserMmrRank", userId_, callback)) return;
    RequestRecord("GetUserMmrRank", ArenaHttpRequest(), WithQuery(endPoints_->GetUserMmrRank(), {{"userId", userId_}}),
                  std::move(callback));
}

GetLeaderboard::GetLeaderboard(std::shared_ptr<const HttpEndPoints> endPoints, std::vector<Seasons> seasons)
    : endPoints_(std::move(endPoints)), seasons_(std::move(seasons)) {}

void GetLeaderboard::Get(ArenaCallback<GetLeaderboardResult> callback) const {
    const std::string url = WithQuery(endPoints_->GetLeaderboard(), {{"seasons", arena_calls::JoinNames(seasons_)}});
    ArenaHttpRequest().Act(
        url,
        [callback, seasons = seasons_](StatusCode status, const std::string& message, const ResponseFromServer& response) {
            GetLeaderboardResult result;
            // Kept with the boards because Current() and Previous() need the requested seasons to
            // tell which board is which.
            result.seasons = seasons;
            try {
                const Json& boards = response.Result();
                // A null result is accepted and answers success with no boards; an array, text or
                // number is an invalid reply.
                if (!boards.is_null() && !boards.is_object()) throw platform::Error("\"result\" is not an object");
                // Member names are discarded and only the order of the boards is kept. One bad
                // board throws out of the loop and fails the whole reply.
                if (boards.is_object())
                    for (const auto& [name, board] : boards.items()) result.leaderboards.push_back(LeaderboardReader::Read(board));
            } catch (const platform::Error& error) {
                arena_calls::FailInvalidReply("GetLeaderboard", error.what(), callback);
                return;
            }
            // Outside the try block, so an error thrown by the callback is not taken for an
            // invalid reply and answered a second time. The result is a local and ends with this
            // handler.
            callback(true, status, message, &result);
        },
        arena_calls::Failure(callback));
}

GetDivisionLeaderboard::GetDivisionLeaderboard(std::shared_ptr<const HttpEndPoints> endPoints, TierName tier,
                                               userdata::ArenaDivision division)
    : endPoints_(std::move(endPoints)), tier_(tier), division_(division) {}

void GetDivisionLeaderboard::Get(ArenaCallback<GetDivisionLeaderboardResult> callback) const {
    // The tier travels by name but the division by its number.
    const std::string url = WithQuery(endPoints_->GetDivisionLeaderboard(),
                                      {{"tier", helpers::EnumToString(tier_)}, {"division", std::to_string(static_cast<int32_t>(division_))}});
    ArenaHttpRequest().Act(
        url,
        [callback](StatusCode status, const std::string& message, const ResponseFromServer& response) {
            GetDivisionLeaderboardResult result;
            try {
                // A null result leaves the default board, with existed false and no rows, and
                // still counts as success.
                if (!response.Result().is_null()) result.leaderboard = LeaderboardReader::Read(response.Result());
            } catch (const platform::Error& error) {
                arena_calls::FailInvalidReply("GetDivisionLeaderboard", error.what(), callback);
                return;
            }
            callback(true, status, message, &result);
        },
        arena_calls::Failure(callback));
}

GetCurrentSeasonInfo::GetCurrentSeasonInfo(std::shared_ptr<const HttpEndPoints> endPoints) : endPoints_(std::move(endPoints)) {}

void GetCurrentSeasonInfo::Get(ArenaCallback<GetCurrentSeasonInfoResult> callback) const {
    RequestRecord("GetCurrentSeasonInfo", ArenaHttpRequest(),
                  WithQuery(endPoints_->GetCurrentSeasonInfo(), {{"includeSeasonEndTime", "true"}}), std::move(callback));
}

GetUserSeasonProgress::GetUserSeasonProgress(std::shared_ptr<const HttpEndPoints> endPoints, int32_t seasonId, std::string userId)
    : endPoints_(std::move(endPoints)), seasonId_(seasonId), userId_(std::move(userId)) {}

void GetUserSeasonProgress::Get(ArenaCallback<GetUserSeasonProgressResult> callback) const {
    if (RefuseBadUserId("GetUserSeasonProgress", userId_, callback)) return;
    // The season id is sent as given; only the user id is checked first.
    RequestRecord("GetUserSeasonProgress", ArenaHttpRequest(),
                  WithQuery(endPoints_->GetUserSeasonProgress(), {{"seasonId", std::to_string(seasonId_)}, {"userId", userId_}}),
                  std::move(callback));
}

GetPreviousSeasonId::GetPreviousSeasonId(std::shared_ptr<const HttpEndPoints> endPoints) : endPoints_(std::move(endPoints)) {}

void GetPreviousSeasonId::Get(ArenaCallback<GetPreviousSeasonIdResult> callback) const {
    // Takes no parameters, so the endpoint's URL is used as it stands. The reward calls start from
    // this one to learn which season's claim flag to look up.
    RequestRecord("GetPreviousSeasonId", ArenaHttpRequest(), endPoints_->GetPreviousSeasonId(), std::move(callback));
}

}  // namespace features
