/*
 * Answers the raid's calls: a handler reads its parameters, works out the season from the schedule
 * and the clock, uses the store, and ends in Succeed or a thrown Refusal. A player's path is join,
 * party search, result: joining puts the progress rows, the search opens a session, and the result
 * needs both. Boards and ranks are not stored; they are sorted afresh from the progress rows on
 * each call. Handlers that change progress or sessions go through RunningSeason and RequireOwner
 * first, while the reading ones take the schedule's moment as it is.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/cloud/functions/FunctionCall.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "platform/json/Json.h"

// The raid's functions: seasons, joins, party searches that open a battle's
// session, results that close it and count the kills, boards and ranks.
namespace platform::cloud::functions {

namespace raid_functions {

using json::Json;

constexpr const char* kRaidFeature = "raid";
constexpr const char* kRaidInstance = "raid";
constexpr const char* kRaidSnapshots = "raid/usersData/mainCharactersData";
constexpr const char* kRaidBots = "raid/config/bots/mainCharactersData";
// Indexed by difficulty minus one, so difficulty 1 is "normal" and 4 is "insane". The number of
// keys has to match kDifficulties, which bounds the loops over them.
constexpr const char* kDifficultyKeys[] = {"normal", "hard", "hell", "insane"};
constexpr int32_t kDifficulties = 4;

// Board order: kills, highest first, then the shorter play time, then by id.
bool RaidBoardBefore(const RaidProgressRow& a, const RaidProgressRow& b) {
    if (a.bk != b.bk) return a.bk > b.bk;
    if (a.tpt != b.tpt) return a.tpt < b.tpt;
    return a.uid < b.uid;
}

// The difficulty's players who fought at least once, in board order.
std::vector<RaidProgressRow> Board(FunctionStore& store, int32_t season, int32_t di) {
    std::vector<RaidProgressRow> rows;
    // The previous season's id is -1 while season 0 is the current one; its board is empty.
    if (season < 0) return rows;
    for (RaidProgressRow& row : store.RaidProgresses(season, di))
        if (row.bc > 0) rows.push_back(std::move(row));
    std::sort(rows.begin(), rows.end(), RaidBoardBefore);
    return rows;
}

// Ranks count from 1 in board order; 0 means the player is not on the board, which includes one
// who joined but has not fought.
int32_t RankOf(const std::vector<RaidProgressRow>& board, const std::string& uid) {
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i].uid == uid) return static_cast<int32_t>(i + 1);
    return 0;
}

Json RaidSeasonProgressJson(FunctionStore& store, int32_t season, const std::string& uid) {
    const auto rows = season >= 0 ? store.RaidProgress(season, uid) : std::vector<RaidProgressRow>();
    Json entry = {{"joined", !rows.empty()}};
    for (int32_t di = 1; di <= kDifficulties; ++di) {
        // A difficulty with no row keeps this default row, so the answer has all four keys even
        // for a player who never joined.
        RaidProgressRow played;
        for (const RaidProgressRow& row : rows)
            if (row.di == di) played = row;
        entry[kDifficultyKeys[di - 1]] = {{"bc", played.bc}, {"bk", played.bk}, {"tpt", played.tpt}};
    }
    return entry;
}

// The season a "Current" or "Previous" names.
int32_t SeasonNamed(const std::string& name, const SeasonSchedule::Moment& moment) {
    if (name == "Current") return moment.seasonId;
    if (name == "Previous") return moment.previousSeasonId;
    throw Refusal(Status::InvalidParam, "Invalid season name");
}

}  // namespace raid_functions

using namespace raid_functions;

void CloudFunctions::RaidGetSeasonData(FunctionCall& call) {
    const auto season = options_.raid.At(clock_.Now());
    // In a gap the moment describes the season still to come, so it is not stored until it runs.
    if (!season.inGap) store_->KeepSeason(kRaidFeature, season.seasonId, season.startMs, season.endMs);
    call.Succeed({{"int_currentSeasonStartTime", season.startMs},
                  {"int_currentSeasonEndTime", season.endMs},
                  {"int_currentSeasonId", season.seasonId},
                  {"int_previousSeasonId", season.previousSeasonId},
                  {"isCurrentSeasonUnderTransition", season.inGap},
                  {"int_seasonCount", season.seasonId},
                  {"isFirstSeason", season.seasonId == 0}});
}

void CloudFunctions::RaidJoinSeason(FunctionCall& call) {
    const std::string& uid = call.CharacterId("uid");
    RequireVersion(call.Text("cv"));
    const auto season = RunningSeason(kRaidFeature, options_.raid);
    RequireOwner(uid);
    if (!store_->RaidProgress(season.seasonId, uid).empty()) throw Refusal(Status::AlreadyJoined, "Already joined the current season");
    // One row per difficulty, including those not played yet: the result handler refuses a
    // difficulty without a row, and the check above takes any row as proof of having joined.
    for (int32_t di = 1; di <= kDifficulties; ++di) store_->PutRaidProgress(season.seasonId, RaidProgressRow{uid, di});
    call.Succeed(nullptr);
}

void CloudFunctions::RaidFindParty(FunctionCall& call) {
    const auto di = static_cast<int32_t>(call.Integer("di", 1, kDifficulties));
    call.Integer("gi", 0, INT32_MAX);
    const int64_t power = call.Integer("p", 0, INT32_MAX);
    const std::string& uid = call.CharacterId("uid");
    const bool single = call.Flag("sm");
    RequireVersion(call.Text("cv"));
    const auto season = RunningSeason(kRaidFeature, options_.raid);
    RequireOwner(uid);
    if (store_->RaidProgress(season.seasonId, uid).empty()) throw Refusal(Status::NotJoined, "Not joined the current season");
    // The battle's play time runs from here to its result.
    store_->OpenSession(uid, di, season.seasonId, clock_.Now());
    std::optional<std::pair<std::string, int64_t>> party;
    // Keeps in party the candidate whose power is closest, skipping the caller and keys that are
    // not character ids. Only a strictly smaller difference replaces it, so with a wanted power of
    // 1000, a 900 met first stays when an 1100 follows.
    const auto nearest = [&](const char* place) {
        for (const std::string& id : store_->ChildKeys(kRaidInstance, place)) {
            if (id == uid || !IsCharacterIdKey(id)) continue;
            const auto fields = store_->Snapshot(kRaidInstance, fmt::format("{0}/{1}", place, id));
            if (fields && (!party || std::abs(fields->power - power) < std::abs(party->second - power))) party = {id, fields->power};
        }
    };
    if (!single) {
        nearest(kRaidSnapshots);
        // The bots are only looked at when no other player has a readable snapshot.
        if (!party) nearest(kRaidBots);
    }
    if (!party) party = {"", 0};
    call.Succeed({{"p", static_cast<int32_t>(std::clamp<int64_t>(party->second, 0, INT32_MAX))}, {"userId", party->first}});
}

void CloudFunctions::RaidGetUserProgress(FunctionCall& call) {
    const std::string& seasons = call.Text("ss");
    const std::string& uid = call.CharacterId("uid");
    const auto moment = options_.raid.At(clock_.Now());
    Json entries = Json::array();
    std::string_view rest = seasons;
    while (true) {
        // For "Current,Previous" the first comma is at 7, so "Current" is answered and "Previous"
        // is left; no further comma then means the last name. An empty text or a trailing comma
        // gives an empty name, which SeasonNamed refuses.
        const std::size_t comma = rest.find(',');
        entries.push_back(RaidSeasonProgressJson(*store_, SeasonNamed(std::string(rest.substr(0, comma)), moment), uid));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    call.Succeed(std::move(entries));
}

void CloudFunctions::RaidGetLeaderboard(FunctionCall& call) {
    const auto di = static_cast<int32_t>(call.Integer("di", 1, kDifficulties));
    const auto moment = options_.raid.At(clock_.Now());
    Json data = Json::object();
    int32_t rank = 0;
    for (const RaidProgressRow& row : Board(*store_, moment.seasonId, di)) {
        if (static_cast<std::size_t>(rank) == kMaxBoardRows) break;
        const SnapshotFields fields = store_->Snapshot(kRaidInstance, fmt::format("{0}/{1}", kRaidSnapshots, row.uid)).value_or(SnapshotFields{});
        // The rank is raised while the row is built, so the first row gets 1 and the check above
        // sees how many rows are already in.
        data[row.uid] = {{"bc", row.bc}, {"bk", row.bk}, {"tpt", row.tpt}, {"dn", fields.displayName}, {"gi", fields.groupId},
                         {"l", fields.level}, {"p", fields.power}, {"r", ++rank}, {"cc", ""}};
    }
    call.Succeed({{"existed", clock_.Now() >= options_.raid.firstStartMs}, {"data", std::move(data)}});
}

void CloudFunctions::RaidGetRank(FunctionCall& call) {
    const std::string& uid = call.CharacterId("uid");
    const int32_t season = SeasonNamed(call.Text("s"), options_.raid.At(clock_.Now()));
    Json ranks = Json::object();
    for (int32_t di = 1; di <= kDifficulties; ++di) {
        const int32_t rank = RankOf(Board(*store_, season, di), uid);
        ranks[kDifficultyKeys[di - 1]] = {{"isRankExisted", rank > 0}, {"int_rank", rank}};
    }
    call.Succeed(std::move(ranks));
}

void CloudFunctions::RaidGetUpdateBattleResult(FunctionCall& call) {
    const auto di = static_cast<int32_t>(call.Integer("di", 1, kDifficulties));
    const std::string& uid = call.CharacterId("uid");
    const bool defeated = call.Flag("ibd");
    const auto season = RunningSeason(kRaidFeature, options_.raid);
    RequireOwner(uid);
    const auto opened = store_->SessionOpened(uid, di, season.seasonId);
    if (!opened) throw Refusal(Status::InvalidParam, "No battle was opened for this result");
    auto rows = store_->RaidProgress(season.seasonId, uid);
    const auto row = std::find_if(rows.begin(), rows.end(), [di](const RaidProgressRow& r) { return r.di == di; });
    if (row == rows.end()) throw Refusal(Status::NotJoined, "Not joined the current season");
    // Closing the session uses it up, so a second result for the same battle is refused above.
    store_->CloseSession(uid, di);
    ++row->bc;
    // A clock that went back adds 0, and a battle left open for long adds at most kMaxRaidPlayMs.
    row->tpt += std::clamp<int64_t>(clock_.Now() - *opened, 0, kMaxRaidPlayMs);
    if (defeated) {
        ++row->bk;
        store_->IncrementCounter(kRaidInstance, fmt::format("raid/seasons/{0}/{1}/globalProgress/bk", season.seasonId, di));
    }
    // Stored before the answer is built, because Board reads the rows from the store and the rank
    // must include this battle.
    store_->PutRaidProgress(season.seasonId, *row);
    call.Succeed({{"bossKill", row->bk},
                  {"battleCount", row->bc},
                  {"totalPlayTime", row->tpt},
                  {"rank", {{"r", RankOf(Board(*store_, season.seasonId, di), uid)}}}});
}

}  // namespace platform::cloud::functions
