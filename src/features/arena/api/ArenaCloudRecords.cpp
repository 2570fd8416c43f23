/*
 * Ties the server's JSON keys to the record fields and picks the boards out of a leaderboard
 * reply. Each JsonFields keeps its table in a function-local static, built on the first call and
 * then shared by reference for the rest of the run. This also lets one table take in another
 * without depending on the order in which files are initialised.
 */
#include "features/arena/api/ArenaCloudRecords.h"

#include "platform/json/Mapper.h"

namespace features {

using platform::json::FieldTable;

const FieldTable<CurrentSeasonInfo>& CurrentSeasonInfo::JsonFields() {
    using S = CurrentSeasonInfo;
    // The quoted keys are the server's contract: a C++ member can be renamed freely, but changing
    // a string stops that field from being found.
    static const auto table = FieldTable<S>("CurrentSeasonInfo")
                                  .Field("seasonCount", &S::seasonCount)
                                  .Field("seasonId", &S::seasonId)
                                  .Field("currentSeasonStartTime", &S::currentSeasonStartTime)
                                  .Field("previousSeasonStartTime", &S::previousSeasonStartTime);
    return table;
}

const FieldTable<JoinSeasonResult>& JoinSeasonResult::JsonFields() {
    using S = JoinSeasonResult;
    static const auto table = FieldTable<S>("JoinSeasonResult")
                                  .Field("currentSeasonInfo", &S::currentSeasonInfo)
                                  .Field("newSeasonProgress", &S::newSeasonProgress);
    return table;
}

const FieldTable<FindOpponentResult>& FindOpponentResult::JsonFields() {
    using S = FindOpponentResult;
    // Takes in the base record's fields, so the progress values and userId are read from the same
    // JSON object, not from a nested one.
    static const auto table =
        FieldTable<S>("FindOpponentResult").Members(UserSeasonProgress::JsonFields()).Field("userId", &S::userId);
    return table;
}

const FieldTable<EncryptedResult>& EncryptedResult::JsonFields() {
    static const auto table = FieldTable<EncryptedResult>("EncryptedResult").Field("v", &EncryptedResult::v);
    return table;
}

const FieldTable<DecryptedResult>& DecryptedResult::JsonFields() {
    using S = DecryptedResult;
    // Here the opponent is a nested object under "o", beside the duel id.
    static const auto table = FieldTable<S>("DecryptedResult").Field("o", &S::o).Field("di", &S::di);
    return table;
}

const FieldTable<UpdateDuelResultData>& UpdateDuelResultData::JsonFields() {
    using S = UpdateDuelResultData;
    // Flat like the opponent record: rank sits next to the inherited progress fields.
    static const auto table =
        FieldTable<S>("UpdateDuelResultData").Members(UserSeasonProgress::JsonFields()).Field("rank", &S::rank);
    return table;
}

const FieldTable<GetUserMmrRankResult>& GetUserMmrRankResult::JsonFields() {
    static const auto table = FieldTable<GetUserMmrRankResult>("GetUserMmrRankResult").Field("rank", &GetUserMmrRankResult::rank);
    return table;
}

const FieldTable<MmrRank>& MmrRank::JsonFields() {
    using S = MmrRank;
    static const auto table = FieldTable<S>("MmrRank")
                                  .Field("existed", &S::existed)
                                  .Field("message", &S::message)
                                  .Field("statusCode", &S::statusCode)
                                  .Field("rank", &S::rank);
    return table;
}

const FieldTable<GetCurrentSeasonInfoResult>& GetCurrentSeasonInfoResult::JsonFields() {
    using S = GetCurrentSeasonInfoResult;
    static const auto table = FieldTable<S>("GetCurrentSeasonInfoResult")
                                  .Field("seasonId", &S::seasonId)
                                  .Field("currentSeasonStartTime", &S::currentSeasonStartTime)
                                  .Field("currentSeasonEndTime", &S::currentSeasonEndTime)
                                  .Field("seasonCount", &S::seasonCount);
    return table;
}

const FieldTable<GetUserSeasonProgressResult>& GetUserSeasonProgressResult::JsonFields() {
    using S = GetUserSeasonProgressResult;
    static const auto table = FieldTable<S>("GetUserSeasonProgressResult").Field("joined", &S::joined).Field("data", &S::data);
    return table;
}

const FieldTable<GetPreviousSeasonIdResult>& GetPreviousSeasonIdResult::JsonFields() {
    static const auto table =
        FieldTable<GetPreviousSeasonIdResult>("GetPreviousSeasonIdResult").Field("id", &GetPreviousSeasonIdResult::id);
    return table;
}

// Relies on position: with two seasons requested, board 0 is taken as the current one without
// looking at the order of the request, so callers must ask for current first. A request for
// {previous} alone, for none or for more than two gives an empty board.
Leaderboard GetLeaderboardResult::Current() const {
    const bool first = seasons.size() == 2 || (seasons.size() == 1 && seasons[0] == Seasons::current);
    return first && !leaderboards.empty() ? leaderboards[0] : Leaderboard{};
}

Leaderboard GetLeaderboardResult::Previous() const {
    // If two seasons were requested but one board came back, the answer is empty, since board 0
    // counts as the current season's.
    if (seasons.size() == 2) return leaderboards.size() > 1 ? leaderboards[1] : Leaderboard{};
    if (seasons.size() == 1 && seasons[0] == Seasons::previous && !leaderboards.empty()) return leaderboards[0];
    return {};
}

}  // namespace features
