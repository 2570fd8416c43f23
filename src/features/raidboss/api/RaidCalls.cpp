/*
 * Sends the raid's cloud requests and turns their JSON replies into typed results. A call first
 * makes sure it has a callback, refuses an unusable user id where it sends one, builds the address
 * with its query, and hands RequestRead the reader for that reply. The readers only convert and
 * check: a reply of the wrong shape makes them throw platform::Error, so no half-read result is
 * returned. The calls keep no reply, and the result reaches the caller through the callback alone.
 */
#include "features/raidboss/api/RaidCalls.h"

#include <algorithm>

#include "features/arena/api/ArenaCallSupport.h"
#include "features/arena/api/RaidHttpEndPoints.h"

namespace features::raid {

using arena_calls::Query;
using arena_calls::ReadBool;
using arena_calls::ReadInt;
using arena_calls::ReadObject;
using arena_calls::ReadText;
using arena_calls::RefuseBadUserId;
using arena_calls::RequestRead;
using arena_calls::WithQuery;
using platform::json::Json;

// How the replies are read (names of this file only).
namespace replies {

// The reply keys of the difficulties.
constexpr const char* KeyOf(RaidDifficulty difficulty) {
    // These keys serve both the season progress and the ranking replies. Leaving out a default
    // case lets compilers warn when a new difficulty has no key; the return after the switch
    // covers numbers outside the enum.
    switch (difficulty) {
        case RaidDifficulty::Normal: return "normal";
        case RaidDifficulty::Hard: return "hard";
        case RaidDifficulty::Hell: return "hell";
        case RaidDifficulty::Insane: return "insane";
    }
    return "";
}

std::string Flag(bool value) { return value ? "True" : "False"; }
// The raid's own scale is sent, so Normal goes out as "1", not as the table's 0.
std::string DifficultyText(RaidDifficulty difficulty) { return std::to_string(static_cast<int32_t>(difficulty)); }

// A start without a callback still sends; its answer is dropped.
template <typename Result>
RaidCallback<Result> OrDrop(RaidCallback<Result> callback) {
    if (callback) return callback;
    return [](bool, StatusCode, const std::string&, const Result*) {};
}

const Json& RequireObject(const Json& result) {
    // The object is static because a reference to it is returned; a local one would be gone by the
    // time the caller reads it. A null result is thus read like an object without keys, while a
    // list, text or number is an error.
    static const Json kEmpty = Json::object();
    if (result.is_null()) return kEmpty;
    if (!result.is_object()) throw platform::Error("\"result\" is not an object");
    return result;
}

GetSeasonDataResult ReadSeasonData(const Json& result) {
    const Json& object = RequireObject(result);
    GetSeasonDataResult data;
    data.currentSeasonStartTime = ReadInt<int64_t>(object, "int_currentSeasonStartTime");
    data.currentSeasonEndTime = ReadInt<int64_t>(object, "int_currentSeasonEndTime");
    data.seasonId = ReadInt<int32_t>(object, "int_currentSeasonId");
    data.previousSeasonId = ReadInt<int32_t>(object, "int_previousSeasonId");
    data.isCurrentSeasonUnderTransition = ReadBool(object, "isCurrentSeasonUnderTransition");
    data.seasonCount = ReadInt<int32_t>(object, "int_seasonCount");
    data.isFirstSeason = ReadBool(object, "isFirstSeason");
    return data;
}

FindPartyResult ReadParty(const Json& result) {
    const Json& object = RequireObject(result);
    FindPartyResult party;
    party.power = ReadInt<int32_t>(object, "p");
    party.userId = ReadText(object, "userId");
    // An empty id is let through and stays empty in the result, so callers must be ready for a
    // party without a companion id. An id that is present but malformed fails the whole reply, and
    // the error carries only its log name.
    if (!party.userId.empty() && !CharacterId::IsValidId(party.userId))
        throw platform::Error(fmt::format("the companion id of '{0}' cannot name a record", CharacterId::LogName(party.userId)));
    return party;
}

// One season's entry. Play time is read in the full 64 bits it is kept in.
SeasonProgress ReadSeasonProgress(const Json& entry) {
    if (!entry.is_object()) throw platform::Error("a season's progress is not an object");
    SeasonProgress progress;
    progress.joined = ReadBool(entry, "joined");
    // The loop runs over the known difficulties rather than the reply's keys, so the map gets one
    // entry for each of them and unknown keys are ignored.
    for (const RaidDifficulty difficulty : kRaidDifficulties) {
        const Json& played = ReadObject(entry, KeyOf(difficulty));
        // The values are filled by position: battle count, boss kills, then play time. Reordering
        // the fields of the record would silently mix up the two counts.
        progress.progressByDifficulty[difficulty] = {ReadInt<int32_t>(played, "bc"), ReadInt<int32_t>(played, "bk"),
                                                     ReadInt<int64_t>(played, "tpt")};
    }
    return progress;
}

GetLeaderboardResponse ReadLeaderboard(const Json& result) {
    const Json& object = RequireObject(result);
    GetLeaderboardResponse board;
    board.existed = ReadBool(object, "existed");
    // The rows come as an object keyed by user id, so the id is taken from the key and the order
    // has to be made below.
    for (const auto& [userId, row] : ReadObject(object, "data").items()) {
        // The shape is checked before the id, so a row that is not an object fails the whole
        // board, while a well-formed row under an unusable id is only left out.
        if (!row.is_object()) throw platform::Error("a leaderboard row is not an object");
        if (!CharacterId::IsValidId(userId)) continue;
        UserInfo info;
        info.userId = userId;
        info.battleCount = ReadInt<int32_t>(row, "bc");
        info.bossKill = ReadInt<int32_t>(row, "bk");
        info.totalPlayTime = ReadInt<int64_t>(row, "tpt");
        info.displayName = ReadText(row, "dn");
        info.groupId = ReadInt<int32_t>(row, "gi");
        info.level = ReadInt<int32_t>(row, "l");
        info.power = ReadInt<int64_t>(row, "p");
        info.rank = ReadInt<int32_t>(row, "r");
        info.countryCode = ReadText(row, "cc");
        board.leaderboard.push_back(std::move(info));
    }
    auto& rows = board.leaderboard;
    // Rows with equal ranks keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(), [](const UserInfo& a, const UserInfo& b) { return a.rank < b.rank; });
    // The cut must follow the sort; done earlier, it could drop the best ranks and keep lower
    // ones. Skipped rows do not count towards the limit.
    if (rows.size() > GetLeaderboard::kMaxRows) rows.resize(GetLeaderboard::kMaxRows);
    return board;
}

GetRankingResponse ReadRanking(const Json& result) {
    const Json& object = RequireObject(result);
    GetRankingResponse ranking;
    for (const RaidDifficulty difficulty : kRaidDifficulties) {
        const Json& rank = ReadObject(object, KeyOf(difficulty));
        // The flag is kept beside the number so that a caller can tell a missing rank from a real
        // one.
        ranking.rankByDifficulty[difficulty] = {ReadBool(rank, "isRankExisted"), ReadInt<int32_t>(rank, "int_rank")};
    }
    return ranking;
}

UpdateBattleResultResponse ReadBattleResult(const Json& result) {
    const Json& object = RequireObject(result);
    UpdateBattleResultResponse response;
    response.bossKill = ReadInt<int32_t>(object, "bossKill");
    response.battleCount = ReadInt<int32_t>(object, "battleCount");
    response.totalPlayTime = ReadInt<int64_t>(object, "totalPlayTime");
    // The rank is nested: the number sits under "r" inside the "rank" object, unlike the plain
    // counters beside it.
    response.rank = ReadInt<int32_t>(ReadObject(object, "rank"), "r");
    return response;
}

}  // namespace replies

using namespace replies;

// No user id is sent, so there is none to refuse and the request always goes out.
void GetSeasonData::Get(RaidCallback<GetSeasonDataResult> callback) const {
    RequestRead<GetSeasonDataResult>("GetSeasonData", ArenaHttpRequest(), endPoints_->GetSeasonData(), ReadSeasonData,
                                     OrDrop(std::move(callback)));
}

void JoinSeason::Join(RaidCallback<NoResult> callback) const {
    // This has to come before the id check, which is handed the callback too.
    callback = OrDrop(std::move(callback));
    if (RefuseBadUserId("raid JoinSeason", uid_, callback)) return;
    // The reader ignores the reply's content, so no shape of the result can make it fail; a join
    // brings back no data.
    RequestRead<NoResult>("raid JoinSeason", ArenaHttpRequest(), WithQuery(endPoints_->JoinSeason(), {{"uid", uid_}, {"cv", clientVersion_}}),
                          [](const Json&) { return NoResult{}; }, std::move(callback));
}

void FindParty::Find(RaidCallback<FindPartyResult> callback) const {
    callback = OrDrop(std::move(callback));
    if (RefuseBadUserId("FindParty", uid_, callback)) return;
    const std::string url = WithQuery(endPoints_->FindParty(), {{"di", DifficultyText(di_)},
                                                                {"gi", std::to_string(gi_)},
                                                                {"p", std::to_string(p_)},
                                                                {"uid", uid_},
                                                                {"sm", Flag(sm_)},
                                                                {"cv", clientVersion_}});
    RequestRead<FindPartyResult>("FindParty", ArenaHttpRequest(), url, ReadParty, std::move(callback));
}

GetUserProgress::GetUserProgress(std::shared_ptr<const HttpEndPoints> endPoints, const std::vector<Season>& seasons, std::string uid)
    : endPoints_(std::move(endPoints)), uid_(std::move(uid)) {
    // Walking the fixed order, not the caller's list, puts the current season first and drops
    // duplicates: {Previous, Current, Previous} becomes {Current, Previous}. Get relies on this
    // order, since the entries of the reply are matched to seasons by position.
    for (const Season season : {Season::Current, Season::Previous})
        if (std::find(seasons.begin(), seasons.end(), season) != seasons.end()) seasons_.push_back(season);
}

void GetUserProgress::Get(RaidCallback<GetUserProgressResult> callback) const {
    callback = OrDrop(std::move(callback));
    if (RefuseBadUserId("GetUserProgress", uid_, callback)) return;
    const std::string url = WithQuery(endPoints_->GetUserProgress(), {{"ss", arena_calls::JoinNames(seasons_)}, {"uid", uid_}});
    // The reader takes its own copy of the seasons, so it does not depend on this object still
    // existing when the reply arrives.
    RequestRead<GetUserProgressResult>(
        "GetUserProgress", ArenaHttpRequest(), url,
        [seasons = seasons_](const Json& result) {
            if (!result.is_array()) throw platform::Error("\"result\" is not a list");
            // Checking the length first keeps the indexing below within the list. Entries beyond
            // the seasons asked for are ignored: with one season asked and two returned, only the
            // first is read.
            if (result.size() < seasons.size()) throw platform::Error("\"result\" lacks a season asked for");
            core::DLog::Log("root " + result.dump());
            GetUserProgressResult progress;
            for (std::size_t i = 0; i < seasons.size(); ++i) {
                core::DLog::Log(result[i].dump());
                progress.seasonProgressBySeason[seasons[i]] = ReadSeasonProgress(result[i]);
            }
            return progress;
        },
        std::move(callback));
}

// The board is asked for by difficulty alone, without a user id, so no id check is needed.
void GetLeaderboard::Get(RaidCallback<GetLeaderboardResponse> callback) const {
    RequestRead<GetLeaderboardResponse>("raid GetLeaderboard", ArenaHttpRequest(),
                                        WithQuery(endPoints_->GetLeaderboard(), {{"di", std::to_string(di_)}}), ReadLeaderboard,
                                        OrDrop(std::move(callback)));
}

void GetRanking::Get(RaidCallback<GetRankingResponse> callback) const {
    callback = OrDrop(std::move(callback));
    if (RefuseBadUserId("GetRanking", uid_, callback)) return;
    // The season is sent by its enumerator name, so renaming an enumerator changes the request.
    RequestRead<GetRankingResponse>("GetRanking", ArenaHttpRequest(),
                                    WithQuery(endPoints_->GetRank(), {{"uid", uid_}, {"s", helpers::EnumToString(s_)}}), ReadRanking,
                                    std::move(callback));
}

void UpdateBattleResult::Update(RaidCallback<UpdateBattleResultResponse> callback) const {
    callback = OrDrop(std::move(callback));
    // A refused id ends the call here: the battle is not sent, and nothing in this method keeps it
    // for a later try.
    if (RefuseBadUserId("UpdateBattleResult", uid_, callback)) return;
    const std::string url = WithQuery(endPoints_->GetUpdateBattleResult(), {{"di", DifficultyText(di_)}, {"uid", uid_}, {"ibd", Flag(ibd_)}});
    RequestRead<UpdateBattleResultResponse>("UpdateBattleResult", ArenaHttpRequest(), url, ReadBattleResult, std::move(callback));
}

}  // namespace features::raid
