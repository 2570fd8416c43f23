/*
 * Each handler reads its parameters from the FunctionCall, takes the season from options_.arena,
 * works on that season's ArenaProgressRow entries in the store, and either calls Succeed or throws
 * a Refusal. A player's path is fixed: joining creates the row, finding an opponent needs that row
 * and opens a duel, and reporting a result needs that open duel and settles it. Stars are the
 * stored standing; tier, division, tier floor and ranks are worked out from them on demand.
 * Joining and both duel calls go through RunningSeason and RequireOwner, while the reading calls
 * ask the schedule directly and check no owner.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/cloud/functions/FunctionCall.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "platform/json/Json.h"

// The arena's functions: seasons, joins, duels with their stars and MMR,
// boards and ranks.
namespace platform::cloud::functions {

namespace arena_functions {

using json::Json;

constexpr const char* kArenaFeature = "arena";
constexpr const char* kDefaultInstance = "default";
constexpr const char* kArenaSnapshots = "arena/usersData/mainCharactersData";
constexpr const char* kArenaBots = "arena/config/bots/mainCharactersData";
// Tiers 0 to 4 span 25 stars each: Bronze is 1 to 25, Silver 26 to 50, and so on up to Diamond at
// 101 to 125.
constexpr int64_t kStarsPerTier = 25;
constexpr int64_t kChampionTier = 5;
// Indexed by tier, so it needs kChampionTier + 1 names; TierOf caps its result at kChampionTier to
// stay inside.
constexpr const char* kTierNames[] = {"Bronze", "Silver", "Gold", "Platinum", "Diamond", "GrandChampion"};

// The tier of a star count: -1 at 0 stars, 5 (the champions) from 126.
int64_t TierOf(int64_t stars) { return stars <= 0 ? -1 : std::min((stars - 1) / kStarsPerTier, kChampionTier); }
// Five divisions of 5 stars each, counted downwards within a tier: 26 stars gives 5 - 0 / 5 = 5,
// and 50 stars gives 5 - 24 / 5 = 1. With 0 stars it is 1, so a player without a tier still has a
// division in range.
int64_t DivisionOf(int64_t stars) { return stars <= 0 ? 1 : 5 - ((stars - 1) % kStarsPerTier) / 5; }
// Tier -1 must be caught here, as it would index before the array.
std::string TierName(int64_t tier) { return tier < 0 ? "Undefined" : kTierNames[tier]; }
// The lowest star count a loss leaves in the tier held.
int64_t FloorOf(int64_t stars) {
    const int64_t tier = TierOf(stars);
    // At 30 stars the tier is 1 and the floor 26. At 0 stars the floor is 0, so a loss can't make
    // the count negative.
    return tier < 0 ? 0 : tier * kStarsPerTier + 1;
}

// A progress with its derived fields, as every arena function answers it.
Json ProgressJson(const ArenaProgressRow& row) {
    const int64_t tier = TierOf(row.s);
    // The win rate in whole percent, cut and not rounded: 2 wins and 1 loss give 66. The check for
    // no wins also keeps a row without duels from dividing by zero.
    const int64_t wr = row.w == 0 ? 0 : static_cast<int64_t>(static_cast<float>(row.w) / static_cast<float>(row.l + row.w) * 100.0f);
    // Two sort keys in one number: MMR 1200 with a win rate of 66 gives 1200066. The rate is at
    // most 100, so it never spills into the MMR part. Below the champions the key stays 0.
    const int64_t mwr = tier >= kChampionTier ? row.m * 1000 + wr : 0;
    // The other joined keys work alike: 30 stars at 66 percent give an s_wr of 30066 and, in tier
    // 1, a t_wr of 1066.
    return {{"l", row.l},        {"ls", row.ls},  {"m", row.m},
            {"m_wr", mwr},       {"s", row.s},    {"s_wr", row.s * 1000 + wr},
            {"t", TierName(tier)}, {"t_m_wr", tier >= kChampionTier ? mwr + 100000000 : 0}, {"t_wr", wr + tier * 1000},
            {"w", row.w},        {"wr", wr},      {"ws", row.ws}};
}

// Board order: stars, then MMR, highest first; then by id.
bool ArenaBoardBefore(const ArenaProgressRow& a, const ArenaProgressRow& b) {
    if (a.s != b.s) return a.s > b.s;
    if (a.m != b.m) return a.m > b.m;
    // The id settles full ties, so that equal players keep the same ranks from call to call.
    return a.uid < b.uid;
}

// The name part of a character id.
std::string NameOf(const std::string& id) {
    const std::size_t first = id.find('_');
    const std::size_t second = id.find('_', first + 1);
    // "ab_bob_12" gives "bob". Ids that passed IsCharacterIdKey have both underscores; an id with
    // none comes back whole, because npos + 1 wraps to 0.
    return id.substr(first + 1, second - first - 1);
}

// Whether the list names some of current, previous and reward, each once.
bool IsSeasonsAndRewardList(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        // An empty list or a trailing comma leaves an empty name here, which the check below turns
        // down.
        names.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != "current" && names[i] != "previous" && names[i] != "reward") return false;
        // Looks only at the names after this one, which is enough to find each pair of duplicates
        // once.
        if (std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(), names[i]) != names.end()) return false;
    }
    return true;
}

}  // namespace arena_functions

using namespace arena_functions;

namespace arena_boards {

// The rows of a board with the snapshot's fields, at most kMaxBoardRows.
Json BoardJson(FunctionStore& store, std::vector<ArenaProgressRow> rows, bool existed) {
    // Sorting comes before the cut at kMaxBoardRows, so the rows dropped are the lowest ones. The
    // vector is taken by value because it is reordered here.
    std::sort(rows.begin(), rows.end(), ArenaBoardBefore);
    Json data = Json::object();
    int32_t rank = 0;
    for (const ArenaProgressRow& row : rows) {
        if (static_cast<std::size_t>(rank) == CloudFunctions::kMaxBoardRows) break;
        const auto snapshot = store.Snapshot(kDefaultInstance, fmt::format("{0}/{1}", kArenaSnapshots, row.uid));
        // A row without a snapshot still gets its place: the name comes from the id, level and
        // power from the last join or duel report, and the group is 0. Stars are read from the row
        // in both cases.
        const SnapshotFields fields = snapshot.value_or(SnapshotFields{NameOf(row.uid), row.level, row.power, 0});
        // The entries are keyed by user id, so the position travels in "r", counted from 1.
        data[row.uid] = {{"r", ++rank},
                         {"d",
                          {{"dn", fields.displayName.empty() ? NameOf(row.uid) : fields.displayName},
                           {"l", fields.level},
                           {"p", fields.power},
                           {"s", row.s},
                           {"gi", fields.groupId},
                           {"cc", ""}}}};
    }
    return {{"existed", existed}, {"data", std::move(data)}};
}

// The champions' MMR rank of a user; 0 when the user is no champion.
int32_t MmrRankOf(const std::vector<ArenaProgressRow>& rows, const std::string& uid) {
    std::vector<ArenaProgressRow> champions;
    for (const ArenaProgressRow& row : rows)
        if (TierOf(row.s) >= kChampionTier) champions.push_back(row);
    // Stars play no part here, unlike on the board: a champion with fewer stars but more MMR ranks
    // higher.
    std::sort(champions.begin(), champions.end(), [](const ArenaProgressRow& a, const ArenaProgressRow& b) {
        return a.m != b.m ? a.m > b.m : a.uid < b.uid;
    });
    for (std::size_t i = 0; i < champions.size(); ++i)
        if (champions[i].uid == uid) return static_cast<int32_t>(i + 1);
    return 0;
}

// The board rank of a user among the season's players; 0 when not there.
int32_t BoardRankOf(std::vector<ArenaProgressRow> rows, const std::string& uid) {
    // Ranks all the rows given, without the limit of BoardJson, so a player can have a rank and
    // yet be missing from the board.
    std::sort(rows.begin(), rows.end(), ArenaBoardBefore);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].uid == uid) return static_cast<int32_t>(i + 1);
    return 0;
}

// A negative season stands for no such season and is never looked up. Without a row the answer
// still has a full progress, built from a row holding just the id, and "joined" tells the two
// cases apart.
Json ArenaSeasonProgressJson(FunctionStore& store, int32_t season, const std::string& uid) {
    const auto row = season >= 0 ? store.ArenaProgress(season, uid) : std::nullopt;
    if (!row) return {{"joined", false}, {"data", ProgressJson(ArenaProgressRow{uid})}};
    return {{"joined", true}, {"data", ProgressJson(*row)}};
}

// Puts a missing rank into the answer instead of throwing, since it is one part of a larger answer
// that must still succeed. A user without a row that season gets the same answer as one below the
// champions.
Json MmrRankJson(FunctionStore& store, int32_t season, const std::string& uid) {
    if (season < 0) return {{"existed", false}, {"message", "No previous season"}, {"statusCode", 106}, {"rank", 0}};
    const auto rows = store.ArenaProgresses(season);
    const int32_t rank = MmrRankOf(rows, uid);
    if (rank == 0) return {{"existed", false}, {"message", "Tier too low for MMR ranking"}, {"statusCode", 104}, {"rank", 0}};
    return {{"existed", true}, {"message", "Success"}, {"statusCode", 1}, {"rank", rank}};
}

}  // namespace arena_boards

using namespace arena_boards;

// The snapshot must be in the store before joining, as ArenaFindOpponent offers only players who
// have one. Checks run before the row is written, and a second join is refused, so it can't reset
// stars or MMR.
void CloudFunctions::ArenaJoinSeason(FunctionCall& call) {
    const std::string& uid = call.CharacterId("userId");
    RequireVersion(call.Text("clientVersion"));
    const int64_t level = call.Integer("l", 0, INT32_MAX);
    const int64_t power = call.Integer("p", 0, INT64_MAX);
    const auto season = RunningSeason(kArenaFeature, options_.arena);
    RequireOwner(uid);
    if (store_->ArenaProgress(season.seasonId, uid)) throw Refusal(Status::AlreadyJoined, "Already joined the current season");
    if (!store_->Snapshot(kDefaultInstance, fmt::format("{0}/{1}", kArenaSnapshots, uid)))
        throw Refusal(Status::NoSnapshot, "No snapshot of the character");
    ArenaProgressRow row{uid};
    row.m = kStartMmr;
    row.level = level;
    row.power = power;
    store_->PutArenaProgress(season.seasonId, row);
    call.Succeed({{"currentSeasonInfo",
                   {{"seasonCount", season.seasonId},
                    {"seasonId", season.seasonId},
                    {"currentSeasonStartTime", season.startMs},
                    {"previousSeasonStartTime", season.previousStartMs}}},
                  {"newSeasonProgress", ProgressJson(row)}});
}

// Changes no progress; it only picks an opponent and records the duel that ArenaUpdateDuelResult
// will ask for. The level compared with the bots' is the one stored at the last join or duel
// report.
void CloudFunctions::ArenaFindOpponent(FunctionCall& call) {
    const std::string& uid = call.CharacterId("userId");
    RequireVersion(call.Text("clientVersion"));
    const auto season = RunningSeason(kArenaFeature, options_.arena);
    RequireOwner(uid);
    const auto mine = store_->ArenaProgress(season.seasonId, uid);
    if (!mine) throw Refusal(Status::NotJoined, "Not joined the current season");
    // The player nearest in stars who has a snapshot, else the bot nearest in level.
    std::optional<ArenaProgressRow> opponent;
    for (const ArenaProgressRow& row : store_->ArenaProgresses(season.seasonId)) {
        if (row.uid == uid || !store_->Snapshot(kDefaultInstance, fmt::format("{0}/{1}", kArenaSnapshots, row.uid))) continue;
        // At 30 stars, a player at 28 (2 away) beats one at 33 (3 away). The strict comparison
        // keeps the first of equally near players in the store's order.
        if (!opponent || std::abs(row.s - mine->s) < std::abs(opponent->s - mine->s)) opponent = row;
    }
    if (!opponent) {
        std::optional<std::pair<std::string, int64_t>> bot;
        for (const std::string& id : store_->ChildKeys(kDefaultInstance, kArenaBots)) {
            const auto fields = store_->Snapshot(kDefaultInstance, fmt::format("{0}/{1}", kArenaBots, id));
            // The bot's id becomes the duel's opponent, which the report must repeat through
            // CharacterId, so a key of another shape could never be reported.
            if (!fields || !IsCharacterIdKey(id)) continue;
            if (!bot || std::abs(fields->level - mine->level) < std::abs(bot->second - mine->level)) bot = {id, fields->level};
        }
        if (!bot) throw Refusal(Status::Internal, "No opponent to be found");
        // A bot plays at the player's stars.
        opponent = ArenaProgressRow{bot->first};
        opponent->s = mine->s;
        opponent->level = bot->second;
    }
    const std::string duelId = NewDuelId();
    // The duel keeps the season, player and opponent, against which the report is checked later.
    store_->OpenDuel(duelId, season.seasonId, uid, opponent->uid, clock_.Now());
    Json found = ProgressJson(*opponent);
    found["userId"] = opponent->uid;
    // Opponent and duel id travel together as scrambled JSON text in the single field "v".
    call.Succeed({{"v", Scramble(json::Dump(Json{{"o", found}, {"di", duelId}}))}});
}

// Turns one reported duel into stars, streaks and, for champions, MMR. The duel is settled after
// the row is stored, inside the transaction that Answer holds around the handler.
void CloudFunctions::ArenaUpdateDuelResult(FunctionCall& call) {
    const std::string& uid = call.CharacterId("userId");
    const std::string& opponentId = call.CharacterId("opponentId");
    const int64_t result = call.Integer("result", -1, 1);
    // Integer checks only the range, so 0, neither a win nor a loss, has to be refused separately.
    if (result == 0) throw Refusal(Status::InvalidParam, "Invalid parameter result");
    const std::string& duelId = call.Text("duelId");
    const int64_t level = call.Integer("l", 0, INT32_MAX);
    const int64_t power = call.Integer("p", 0, INT64_MAX);
    const auto season = RunningSeason(kArenaFeature, options_.arena);
    RequireOwner(uid);
    const auto duel = store_->FindDuel(duelId);
    // The report must match the duel as opened: same player, same opponent, not yet settled. A
    // duel opened in one season can't be reported in the next.
    if (!duel || duel->settled || duel->uid != uid || duel->opponent != opponentId || duel->season != season.seasonId)
        throw Refusal(Status::InvalidParam, "Invalid duel");
    auto row = store_->ArenaProgress(season.seasonId, uid);
    if (!row) throw Refusal(Status::NotJoined, "Not joined the current season");
    // MMR ranks the champions: only a champion's duel moves it.
    const bool champion = TierOf(row->s) >= kChampionTier;
    // The tier is read before the stars change, so the win that lifts a player from 125 to 126
    // stars leaves MMR alone; the next duel is the first to move it.
    if (result > 0) {
        ++row->w;
        ++row->ws;
        row->ls = 0;
        // The streak is raised first, so the third win in a row already gives 2 stars: 24 becomes
        // 26. A loss sets it back to 0.
        row->s = std::min(row->s + (row->ws >= 3 ? 2 : 1), kMaxStars);
        if (champion) row->m += kMmrStep;
    } else {
        ++row->l;
        ++row->ls;
        row->ws = 0;
        // Going from 27 stars to 26 is possible, but at 26 the floor of Silver holds. A champion
        // thus never drops below 126.
        row->s = std::max(row->s - 1, FloorOf(row->s));
        if (champion) row->m = std::max<int64_t>(row->m - kMmrStep, 0);
    }
    row->level = level;
    row->power = power;
    store_->PutArenaProgress(season.seasonId, *row);
    store_->SettleDuel(duelId);
    Json answer = ProgressJson(*row);
    // Read back after the row was put, so that the rank reflects this duel.
    answer["rank"] = BoardRankOf(store_->ArenaProgresses(season.seasonId), uid);
    call.Succeed(std::move(answer));
}

// Unlike MmrRankJson, this throws when there is no rank, and it tells a player who never joined
// from one whose tier is too low.
void CloudFunctions::ArenaGetUserMmrRank(FunctionCall& call) {
    const std::string& uid = call.CharacterId("userId");
    const auto season = options_.arena.At(clock_.Now());
    const auto rows = store_->ArenaProgresses(season.seasonId);
    if (std::none_of(rows.begin(), rows.end(), [&](const ArenaProgressRow& row) { return row.uid == uid; }))
        throw Refusal(Status::NotJoined, "Not joined the current season");
    const int32_t rank = MmrRankOf(rows, uid);
    if (rank == 0) throw Refusal(Status::TierTooLowForMmr, "Tier too low for MMR ranking");
    call.Succeed({{"rank", rank}});
}

// Takes "current", "previous" or both, joined by a comma. One unknown name refuses the whole call,
// even if boards were already built.
void CloudFunctions::ArenaGetLeaderboard(FunctionCall& call) {
    const std::string& seasons = call.Text("seasons");
    const auto season = options_.arena.At(clock_.Now());
    Json boards = Json::object();
    std::string_view rest = seasons;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string name(rest.substr(0, comma));
        if (name != "current" && name != "previous") throw Refusal(Status::InvalidParam, "Invalid parameter seasons");
        const int32_t id = name == "current" ? season.seasonId : season.previousSeasonId;
        // Without a previous season the board is empty and "existed" is false, rather than the
        // call being refused.
        boards[name] = BoardJson(*store_, id >= 0 ? store_->ArenaProgresses(id) : std::vector<ArenaProgressRow>(), id >= 0);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    call.Succeed(std::move(boards));
}

void CloudFunctions::ArenaClaimReward(FunctionCall&) {
    // The end-season reward is claimed through its flag in the database.
    throw Refusal(Status::InvalidParam, "The reward is claimed through its flag");
}

void CloudFunctions::ArenaGetCurrentSeasonInfo(FunctionCall& call) {
    const auto season = options_.arena.At(clock_.Now());
    call.Succeed({{"seasonId", season.seasonId},
                  {"currentSeasonStartTime", season.startMs},
                  {"currentSeasonEndTime", season.endMs},
                  {"seasonCount", season.seasonId}});
}

void CloudFunctions::ArenaGetUserSeasonProgress(FunctionCall& call) {
    const auto season = options_.arena.At(clock_.Now());
    // The upper bound is the current season, so future seasons are refused and the cast to 32 bits
    // can't lose anything.
    const auto seasonId = static_cast<int32_t>(call.Integer("seasonId", 0, season.seasonId));
    call.Succeed(ArenaSeasonProgressJson(*store_, seasonId, call.CharacterId("userId")));
}

void CloudFunctions::ArenaGetPreviousSeasonId(FunctionCall& call) {
    const auto season = options_.arena.At(clock_.Now());
    if (season.previousSeasonId < 0) throw Refusal(Status::NoPreviousSeason, "No previous season");
    call.Succeed({{"id", season.previousSeasonId}});
}

void CloudFunctions::ArenaGetUserSeasonProgressesAndRewardStatus(FunctionCall& call) {
    // The answer holds every position whichever of them were asked for.
    if (!IsSeasonsAndRewardList(call.Text("seasonsAndReward"))) throw Refusal(Status::InvalidParam, "Invalid parameter seasonsAndReward");
    const std::string& uid = call.CharacterId("userId");
    const auto season = options_.arena.At(clock_.Now());
    const int32_t previous = season.previousSeasonId;
    // The flag is looked up for the previous season, and is false when there was none.
    const bool claimed =
        previous >= 0 && store_->IsTrue(kDefaultInstance, fmt::format("arena/seasonal/seasons/{0}/usersWhoClaimRewardStatus/{1}", previous, uid));
    // Readers depend on the positions: current progress, previous progress, claimed flag, current
    // MMR rank, previous MMR rank.
    call.Succeed(Json::array({ArenaSeasonProgressJson(*store_, season.seasonId, uid), ArenaSeasonProgressJson(*store_, previous, uid), claimed,
                              MmrRankJson(*store_, season.seasonId, uid), MmrRankJson(*store_, previous, uid)}));
}

void CloudFunctions::ArenaGetDivisionLeaderboard(FunctionCall& call) {
    const std::string& tierName = call.Text("tier");
    const int64_t division = call.Integer("division", 1, 5);
    // -2 marks a name not found, because -1 is itself the tier called "Undefined".
    int64_t tier = -2;
    for (int64_t t = -1; t <= kChampionTier; ++t)
        if (TierName(t) == tierName) tier = t;
    if (tier == -2) throw Refusal(Status::InvalidParam, "Invalid parameter tier");
    const auto season = options_.arena.At(clock_.Now());
    std::vector<ArenaProgressRow> rows;
    // Champions are one group, so their division is ignored, though the parameter must still be
    // given. Players with 0 stars count as division 1, so the "Undefined" board is empty for the
    // other divisions.
    for (const ArenaProgressRow& row : store_->ArenaProgresses(season.seasonId))
        if (TierOf(row.s) == tier && (tier >= kChampionTier || DivisionOf(row.s) == division)) rows.push_back(row);
    call.Succeed(BoardJson(*store_, std::move(rows), true));
}

}  // namespace platform::cloud::functions
