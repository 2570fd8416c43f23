/*
 * Drives the arena and raid functions with requests to local urls and checks the status code and
 * result in the json they answer. CloudFunctionsWorld supplies the clock, the signed-in user, the
 * databases and the function store, and every test starts with a fresh one. Most tests follow the
 * order of play: sign in and write a snapshot, join the season, search for an opponent or party,
 * then report the result, which is refused without the search before it. The seed tests open
 * functions of their own on an empty cloud file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/TextScramble.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "platform/http/RoutingHttpClient.h"
#include "support/platform/CloudFunctionsWorld.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::CloudService;
using platform::cloud::functions::ArenaProgressRow;
using platform::cloud::functions::CloudFunctions;
using platform::json::Json;
using test_support::CloudFunctionsWorld;

constexpr int64_t kDay = 24 * CloudFunctionsWorld::kHour;
// A season runs for 28 days. The next one does not follow at once: an hour's gap lies between
// them, in which joins and searches are refused with 111.
constexpr int64_t kSeasonMs = 28 * kDay;

// The helpers send one request each and mostly hand back the whole envelope without judging its
// status code, because a refusal is often the answer a test wants.
class CloudFunctionsTest : public testing::Test {
protected:
    // The reply's envelope.
    Json Get(const std::string& key, const std::string& query = "") {
        platform::http::HttpRequest request;
        request.url = "local://cloud/" + key + (query.empty() ? "" : "?" + query);
        const auto reply = world.functions->Answer(request);
        // A refused call also comes back with http status 200; its reason is the statusCode inside
        // the envelope. This check therefore fails only when the request did not get as far as a
        // function's answer.
        EXPECT_EQ(reply.status, 200) << key;
        return platform::json::Parse(reply.text);
    }
    static int Status(const Json& envelope) { return envelope.at("statusCode").get<int>(); }

    // Sends the form scrambled, with the same key that Find uses to read a search's reply. Unlike
    // Get it does not look at the http status.
    Json Post(const std::string& key, const std::string& form) {
        platform::http::HttpRequest request;
        request.url = "local://cloud/" + key;
        request.method = platform::http::HttpMethod::Post;
        request.body = platform::ScrambleUtf16Units(form, 0x2A);
        return platform::json::Parse(world.functions->Answer(request).text);
    }

    // A user owning an arena character with a snapshot; answers the id.
    std::string ArenaPlayer(const std::string& name, int64_t level = 10, int64_t power = 1000) {
        // Each player gets a new user, and the sign-in replaces the one before. So only the player
        // made last can act, and a test has to create the acting player after the others.
        world.SignIn();
        const std::string id = fmt::format("dev_{0}_1", name);
        world.PutSnapshot("arena", id, name, level, power);
        return id;
    }
    // Sends level 10 and power 1000 whatever the snapshot holds, so the two sources can differ.
    Json Join(const std::string& id, const std::string& version = "1.4.0") {
        return Get("arenaJoinSeason", fmt::format("userId={0}&clientVersion={1}&l=10&p=1000", id, version));
    }
    // The duel id and opponent of a search.
    std::pair<std::string, std::string> Find(const std::string& id) {
        const Json reply = Get("arenaFindOpponent", fmt::format("userId={0}&clientVersion=1.4.0", id));
        EXPECT_EQ(Status(reply), 1) << reply.dump();
        // The duel is wrapped twice: v holds a json text in scrambled form, which must be
        // unscrambled and parsed again before its members can be read.
        const Json inner = platform::json::Parse(platform::ScrambleUtf16Units(reply["result"]["v"].get<std::string>(), 0x2A));
        return {inner["di"].get<std::string>(), inner["o"]["userId"].get<std::string>()};
    }
    // The result goes out as given, so a test can also send values that are refused, such as 0.
    Json Report(const std::string& id, const std::string& opponent, int result, const std::string& duelId) {
        return Post("arenaUpdateDuelResult",
                    fmt::format("userId={0}&opponentId={1}&result={2}&duelId={3}&l=11&p=1100", id, opponent, result, duelId));
    }

    CloudFunctionsWorld world;
};

TEST_F(CloudFunctionsTest, ServerTimeIsTheCloudsClock) {
    const Json reply = Get("arenaCurrentTimeInMillis");
    EXPECT_EQ(reply["result"]["value"].get<int64_t>(), world.now);
    // Advance shifts the functions' clock and leaves world.now as it was, so the expected time
    // below is the sum of the two.
    world.functions->Clock().Advance(5000);
    EXPECT_EQ(Get("arenaCurrentTimeInMillis")["result"]["value"].get<int64_t>(), world.now + 5000);
}

TEST_F(CloudFunctionsTest, AnArenaSeasonsLife) {
    const std::string ann = ArenaPlayer("Ann");
    EXPECT_EQ(Status(Get("arenaGetPreviousSeasonId")), 106) << "season 0 has none before it";
    // Ann has a snapshot but has not joined the season, and 105 is the answer to a search in that
    // state.
    EXPECT_EQ(Status(Get("arenaFindOpponent", "userId=" + ann + "&clientVersion=1.4.0")), 105);
    world.SignIn();
    // A snapshot that holds nothing but a level is enough to join.
    world.Write(CloudService::kDefaultDatabaseUrl, "arena/usersData/mainCharactersData/dev_Bo_1", {{"level", 3}});
    EXPECT_EQ(Status(Join("dev_Bo_1")), 1);
    world.SignIn();
    EXPECT_EQ(Status(Join("dev_Cy_1")), 110) << "no snapshot";

    world.SignIn();
    EXPECT_EQ(Status(Join(ann)), 109) << "another user's character";
    world.cloud->GetAuth().SignOut();
    EXPECT_EQ(Status(Join(ann)), 109) << "nobody signed in";
}

TEST_F(CloudFunctionsTest, JoinsOnceAndRefusesInTheGap) {
    const std::string ann = ArenaPlayer("Ann");
    const Json joined = Join(ann);
    ASSERT_EQ(Status(joined), 1) << joined.dump();
    // A new row starts with an MMR of 1000 and no stars. No stars means the tier Undefined; Bronze
    // begins with the first star, as StarRules shows.
    EXPECT_EQ(joined["result"]["newSeasonProgress"]["m"].get<int64_t>(), 1000);
    EXPECT_EQ(joined["result"]["newSeasonProgress"]["s"].get<int64_t>(), 0);
    EXPECT_EQ(joined["result"]["newSeasonProgress"]["t"].get<std::string>(), "Undefined");
    EXPECT_EQ(joined["result"]["currentSeasonInfo"]["currentSeasonStartTime"].get<int64_t>(), CloudFunctionsWorld::kFirstStart);
    // A second join in the same season is answered with 102, so the first row is not started over.
    EXPECT_EQ(Status(Join(ann)), 102);

    world.now = CloudFunctionsWorld::kFirstStart + kSeasonMs + 1;  // in the gap
    EXPECT_EQ(Status(Join(ann)), 111);
    EXPECT_EQ(Status(Get("arenaFindOpponent", "userId=" + ann + "&clientVersion=1.4.0")), 111);
    const Json info = Get("arenaGetCurrentSeasonInfo", "includeSeasonEndTime=true");
    EXPECT_EQ(info["result"]["seasonId"].get<int32_t>(), 1) << "the coming season";
    // The clock stands 1 ms after the end of season 0, and season 1 is announced for the first
    // start plus 28 days plus one hour.
    EXPECT_EQ(info["result"]["currentSeasonStartTime"].get<int64_t>(), CloudFunctionsWorld::kFirstStart + kSeasonMs + CloudFunctionsWorld::kHour);

    // The clock was 1 ms past the end of season 0, so one more hour puts it 1 ms past the start of
    // season 1.
    world.now += CloudFunctionsWorld::kHour;  // season 1
    EXPECT_EQ(Get("arenaGetPreviousSeasonId")["result"]["id"].get<int32_t>(), 0);
    EXPECT_EQ(Status(Join(ann)), 1) << "a new season is joined anew";
}

TEST_F(CloudFunctionsTest, VersionsAndParameters) {
    const std::string ann = ArenaPlayer("Ann");
    // 113 answers a version that is too old and 112 one that does not read as numbers. 101 covers
    // the parameters: empty, missing, negative or given twice, an id of the wrong form, or a
    // broken percent escape.
    const struct {
        std::string query;
        int status;
    } cases[] = {
        {"userId=" + ann + "&clientVersion=0.9.9&l=1&p=1", 113},
        {"userId=" + ann + "&clientVersion=1.x&l=1&p=1", 112},
        {"userId=" + ann + "&clientVersion=&l=1&p=1", 101},
        {"userId=" + ann + "&clientVersion=1.4.0&l=-1&p=1", 101},
        {"userId=" + ann + "&clientVersion=1.4.0&l=1", 101},
        {"userId=dev_A.n_1&clientVersion=1.4.0&l=1&p=1", 101},
        {"userId=dev_Ann&clientVersion=1.4.0&l=1&p=1", 101},
        {"userId=" + ann + "&userId=" + ann + "&clientVersion=1.4.0&l=1&p=1", 101},
        {"userId=%zz&clientVersion=1.4.0&l=1&p=1", 101},
    };
    for (const auto& c : cases) EXPECT_EQ(Status(Get("arenaJoinSeason", c.query)), c.status) << c.query;
    // This also shows that none of the refused calls joined Ann, since a second join would answer
    // 102.
    EXPECT_EQ(Status(Get("arenaJoinSeason", "userId=" + ann + "&clientVersion=1.10.0&l=1&p=1")), 1) << "versions compare by number";
}

// The progress request names some of the three parts, each once; the answer
// holds all five positions whichever were asked for.
TEST_F(CloudFunctionsTest, TheSeasonProgressRequestTakesAnyListOfItsParts) {
    const std::string ann = ArenaPlayer("Ann");
    const struct {
        const char* list;
        int status;
    } cases[] = {
        {"current,previous,reward", 1}, {"current", 1},         {"reward,current", 1}, {"", 101},
        {"current,current", 101},       {"current,,reward", 101}, {"next", 101},
    };
    for (const auto& c : cases) {
        const auto answer = Get("arenaGetUserSeasonProgressesAndRewardStatus", std::string("seasonsAndReward=") + c.list + "&userId=" + ann);
        EXPECT_EQ(Status(answer), c.status) << c.list;
        if (c.status == 1) {
            // Ann has not joined any season, and the five positions are there all the same.
            EXPECT_EQ(answer["result"].size(), 5u) << c.list;
        }
    }
}

TEST_F(CloudFunctionsTest, ADuelTakesOneResultFromItsOwner) {
    // Bo joins first to be there for the search. Ann is made last, so that her user is the one
    // signed in when she searches and reports.
    const std::string bo = ArenaPlayer("Bo");
    ASSERT_EQ(Status(Join(bo)), 1);
    const std::string ann = ArenaPlayer("Ann");
    ASSERT_EQ(Status(Join(ann)), 1);
    const auto [duelId, opponent] = Find(ann);
    EXPECT_EQ(opponent, bo);
    // None of the three refused reports uses up the duel, so the correct one after them still
    // counts.
    EXPECT_EQ(Status(Report(ann, "dev_Cy_1", 1, duelId)), 101) << "not the opponent the duel names";
    EXPECT_EQ(Status(Report(ann, bo, 1, "feedbeef")), 101) << "no such duel";
    EXPECT_EQ(Status(Report(ann, bo, 0, duelId)), 101) << "a result is 1 or -1";
    const Json won = Report(ann, bo, 1, duelId);
    ASSERT_EQ(Status(won), 1) << won.dump();
    EXPECT_EQ(won["result"]["s"].get<int64_t>(), 1);
    EXPECT_EQ(won["result"]["m"].get<int64_t>(), 1000) << "only a champion's MMR moves";
    EXPECT_EQ(won["result"]["w"].get<int64_t>(), 1);
    EXPECT_EQ(won["result"]["rank"].get<int32_t>(), 1);
    EXPECT_EQ(Status(Report(ann, bo, 1, duelId)), 101) << "a second result";

    // This duel is open and has no result yet, so the changed user is the one thing that can bring
    // the 109.
    const auto [secondDuel, unused] = Find(ann);
    world.SignIn();
    EXPECT_EQ(Status(Report(ann, bo, 1, secondDuel)), 109) << "another user reporting Ann's duel";
}

TEST_F(CloudFunctionsTest, WithoutPlayersTheNearestBotInLevel) {
    world.SignIn();
    for (const auto& [bot, level] : {std::pair{"Bot_Knight_1", 5}, std::pair{"Bot_Knight_2", 30}})
        world.Write(CloudService::kDefaultDatabaseUrl, std::string("arena/config/bots/mainCharactersData/") + bot, {{"level", level}});
    const std::string ann = ArenaPlayer("Ann");
    // The level sent with the join decides, not the snapshot's. From 25 the bots at levels 5 and
    // 30 are 20 and 5 away, which picks Bot_Knight_2; from the 10 in Ann's snapshot it would have
    // been Bot_Knight_1.
    ASSERT_EQ(Get("arenaJoinSeason", "userId=" + ann + "&clientVersion=1.4.0&l=25&p=1")["statusCode"], 1);
    EXPECT_EQ(Find(ann).second, "Bot_Knight_2");
}

TEST_F(CloudFunctionsTest, StarRules) {
    const std::string bo = ArenaPlayer("Bo");
    ASSERT_EQ(Status(Join(bo)), 1);
    const std::string ann = ArenaPlayer("Ann");
    ASSERT_EQ(Status(Join(ann)), 1);
    // Each case gives the stars and the win streak before the duel, the result, and the stars and
    // tier after it. At 125 stars with a streak of 5 a win is worth two and would reach 127, but
    // 126 is the cap. A loss at 1 star takes nothing, because 1 is the first star of Bronze.
    const struct {
        int64_t stars, winStreak;
        int result;
        int64_t after;
        const char* tier;
    } cases[] = {
        {0, 0, 1, 1, "Bronze"},
        {0, 0, -1, 0, "Undefined"},
        {4, 1, 1, 5, "Bronze"},
        {4, 2, 1, 6, "Bronze"},  // the third win in a row gives two
        {1, 0, -1, 1, "Bronze"},
        {26, 0, -1, 26, "Silver"},  // never below the tier's first star
        {27, 0, -1, 26, "Silver"},
        {125, 5, 1, 126, "GrandChampion"},  // capped
        {126, 0, -1, 126, "GrandChampion"},
        {126, 0, 1, 126, "GrandChampion"},
    };
    for (const auto& c : cases) {
        // The row replaces Ann's row for season 0, so no case builds on the one before it. Its MMR
        // is left at the default, and the check at the end of the loop counts from 1000.
        ArenaProgressRow row{ann};
        row.s = c.stars;
        row.ws = c.winStreak;
        world.functions->Store().PutArenaProgress(0, row);
        // A duel takes a single result, so every case needs a search of its own.
        const auto [duelId, opponent] = Find(ann);
        // The stars before the duel decide whether the MMR moves. The win that goes from 125 to
        // 126 leaves it at 1000, while at 126 a win gives 1025 and a loss 975.
        const Json reply = Report(ann, opponent, c.result, duelId);
        ASSERT_EQ(Status(reply), 1) << reply.dump();
        EXPECT_EQ(reply["result"]["s"].get<int64_t>(), c.after) << c.stars << " " << c.result;
        EXPECT_EQ(reply["result"]["t"].get<std::string>(), c.tier) << c.stars << " " << c.result;
        // Only a champion's duel (126 stars or more before it) moves the MMR.
        EXPECT_EQ(reply["result"]["m"].get<int64_t>(), c.stars >= 126 ? 1000 + 25 * c.result : 1000) << c.stars;
    }
}

TEST_F(CloudFunctionsTest, BoardsAndMmrRanks) {
    std::vector<std::string> ids;
    for (const char* name : {"Ann", "Bo", "Cy"}) {
        ids.push_back(ArenaPlayer(name, 20, 5000));
        ASSERT_EQ(Status(Join(ids.back())), 1);
    }
    // Bo and Cy have equal stars, so the MMR has to settle their order: Cy's 1200 comes before
    // Bo's 1100, and Ann's 30 stars come last.
    const int64_t stars[] = {30, 126, 126};
    const int64_t mmr[] = {1000, 1100, 1200};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ArenaProgressRow row{ids[i]};
        row.s = stars[i];
        row.m = mmr[i];
        // Goes straight to the store, past the duel rules, and replaces the row that the join
        // made.
        world.functions->Store().PutArenaProgress(0, row);
    }
    // %2C is an encoded comma, so both season names arrive in one parameter.
    const Json boards = Get("arenaGetLeaderboard", "seasons=current%2Cprevious")["result"];
    EXPECT_FALSE(boards["previous"]["existed"].get<bool>());
    const Json& rows = boards["current"]["data"];
    // The rows are keyed by character id and not sorted by place, so each place is read from the
    // row's own r.
    EXPECT_EQ(rows[ids[2]]["r"].get<int>(), 1);
    EXPECT_EQ(rows[ids[1]]["r"].get<int>(), 2);
    EXPECT_EQ(rows[ids[0]]["r"].get<int>(), 3);
    EXPECT_EQ(rows[ids[0]]["d"]["dn"].get<std::string>(), "Ann");
    // Join sent level 10 and power 1000, so the 20 here and the 5000 below cannot come from the
    // join.
    EXPECT_EQ(rows[ids[0]]["d"]["l"].get<int64_t>(), 20) << "from the snapshot";
    EXPECT_EQ(rows[ids[0]]["d"]["p"].get<int64_t>(), 5000);
    EXPECT_EQ(rows[ids[0]]["d"]["s"].get<int64_t>(), 30);

    EXPECT_EQ(Get("arenaGetUserMmrRank", "userId=" + ids[2])["result"]["rank"].get<int>(), 1);
    EXPECT_EQ(Get("arenaGetUserMmrRank", "userId=" + ids[1])["result"]["rank"].get<int>(), 2);
    // Ann is no champion with her 30 stars, and a character without an MMR rank gets 104 instead
    // of a place.
    EXPECT_EQ(Status(Get("arenaGetUserMmrRank", "userId=" + ids[0])), 104);
    // 30 stars lie in Silver, which begins at 26, and there in division 5. The two champions must
    // not show up in this answer.
    const Json silver = Get("arenaGetDivisionLeaderboard", "tier=Silver&division=5")["result"]["data"];
    EXPECT_EQ(silver.size(), 1u);
    EXPECT_TRUE(silver.contains(ids[0]));

    // Brings the season to 123 rows, and the answer has to stop at kMaxBoardRows. The new
    // characters have no snapshots, which must not make the board fail.
    for (int i = 0; i < 120; ++i) world.functions->Store().PutArenaProgress(0, ArenaProgressRow{fmt::format("dev_P{0}_1", i)});
    EXPECT_EQ(Get("arenaGetLeaderboard", "seasons=current")["result"]["current"]["data"].size(), CloudFunctions::kMaxBoardRows);
}

// The raid player signed in with a raid snapshot and joined.
class RaidFunctionsTest : public CloudFunctionsTest {
protected:
    std::string RaidPlayer(const std::string& name, int64_t power) {
        world.SignIn();
        const std::string id = fmt::format("dev_{0}_1", name);
        world.PutSnapshot("raid", id, name, 10, power);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // After a failed join the test therefore runs on.
        EXPECT_EQ(Status(Get("raidJoinSeason", "uid=" + id + "&cv=1.4.0")), 1);
        return id;
    }
    // A granted search opens the session that Result closes later, and both have to name the same
    // di.
    Json FindParty(const std::string& id, int di, int64_t power, bool single = false) {
        return Get("raidFindParty", fmt::format("di={0}&gi=1&p={1}&uid={2}&sm={3}&cv=1.4.0", di, power, id, single ? "True" : "False"));
    }
    // No play time is sent: the functions take it from their own clock, as the time between the
    // search and this report.
    Json Result(const std::string& id, int di, bool defeated) {
        return Get("raidGetUpdateBattleResult", fmt::format("di={0}&uid={1}&ibd={2}", di, id, defeated ? "True" : "False"));
    }
};

TEST_F(RaidFunctionsTest, ASessionTimesItsBattleAndCountsTheKill) {
    const std::string ann = RaidPlayer("Ann", 3000);
    EXPECT_EQ(Status(Get("raidJoinSeason", "uid=" + ann + "&cv=1.4.0")), 102);
    EXPECT_EQ(Status(Result(ann, 1, true)), 101) << "no party search opened a battle";
    ASSERT_EQ(Status(FindParty(ann, 1, 3000)), 1);
    // The refusal leaves the session of di=1 open, and the next report closes it.
    EXPECT_EQ(Status(Result(ann, 2, true)), 101) << "the session is the difficulty's";
    world.now += 90000;
    const Json won = Result(ann, 1, true);
    ASSERT_EQ(Status(won), 1) << won.dump();
    EXPECT_EQ(won["result"]["totalPlayTime"].get<int64_t>(), 90000);
    EXPECT_EQ(won["result"]["bossKill"].get<int32_t>(), 1);
    EXPECT_EQ(won["result"]["battleCount"].get<int32_t>(), 1);
    EXPECT_EQ(won["result"]["rank"]["r"].get<int32_t>(), 1);
    EXPECT_EQ(Status(Result(ann, 1, true)), 101) << "the session closed";
    EXPECT_EQ(world.Read(CloudService::kRaidDatabaseUrl, "raid/seasons/0/1/globalProgress/bk"), "1");

    ASSERT_EQ(Status(FindParty(ann, 1, 3000)), 1);
    // Three hours pass, but a single battle adds no more than kMaxRaidPlayMs, so the total becomes
    // the 90000 of the first battle plus that limit.
    world.now += 3 * CloudFunctionsWorld::kHour;
    const Json lost = Result(ann, 1, false);
    EXPECT_EQ(lost["result"]["totalPlayTime"].get<int64_t>(), 90000 + CloudFunctions::kMaxRaidPlayMs) << "at most 30 minutes";
    // A lost battle adds its time but no kill, neither to Ann's count nor to the season's.
    EXPECT_EQ(lost["result"]["bossKill"].get<int32_t>(), 1);
    EXPECT_EQ(world.Read(CloudService::kRaidDatabaseUrl, "raid/seasons/0/1/globalProgress/bk"), "1");

    const std::string bo = RaidPlayer("Bo", 100);
    ASSERT_EQ(Status(FindParty(bo, 1, 100)), 1);
    // The clock does not move between Bo's search and this report, so the battle takes no time.
    // That puts Bo ahead of Ann on the board below, with one kill each.
    ASSERT_EQ(Status(Result(bo, 1, true)), 1);
    EXPECT_EQ(world.Read(CloudService::kRaidDatabaseUrl, "raid/seasons/0/1/globalProgress/bk"), "2") << "every user's kills";
    EXPECT_ANY_THROW(world.Write(CloudService::kRaidDatabaseUrl, "raid/seasons/0/1/globalProgress/bk", 99)) << "clients never write it";

    // Bo is the signed-in user by now, yet Ann's progress can be read. Position 0 is the current
    // season and position 1 the previous one.
    const Json progress = Get("raidGetUserProgress", "ss=Current%2CPrevious&uid=" + ann)["result"];
    EXPECT_TRUE(progress[0]["joined"].get<bool>());
    EXPECT_EQ(progress[0]["normal"]["bk"].get<int>(), 1);
    EXPECT_EQ(progress[0]["normal"]["bc"].get<int>(), 2);
    EXPECT_FALSE(progress[1]["joined"].get<bool>());

    const Json board = Get("raidGetLeaderboard", "di=1")["result"]["data"];
    EXPECT_EQ(board[bo]["r"].get<int>(), 1) << "the same kills in less time";
    EXPECT_EQ(board[ann]["r"].get<int>(), 2);
    EXPECT_EQ(board[ann]["dn"].get<std::string>(), "Ann");
    EXPECT_EQ(board[ann]["p"].get<int64_t>(), 3000);
    // The battles at di=1 count as normal. Ann finished none at another difficulty, so hard has no
    // rank to show.
    const Json ranks = Get("raidGetRank", "uid=" + ann + "&s=Current")["result"];
    EXPECT_EQ(ranks["normal"]["int_rank"].get<int>(), 2);
    EXPECT_FALSE(ranks["hard"]["isRankExisted"].get<bool>());
}

TEST_F(RaidFunctionsTest, PartiesByPowerElseABot) {
    world.SignIn();
    world.Write(CloudService::kRaidDatabaseUrl, "raid/config/bots/mainCharactersData/Bot_Knight_1", {{"power", 50}});
    const std::string ann = RaidPlayer("Ann", 1000);
    // A search never offers the searcher's own snapshot. With Ann alone the bot is taken, however
    // far its power of 50 is from 1000.
    Json party = FindParty(ann, 1, 1000)["result"];
    EXPECT_EQ(party["userId"].get<std::string>(), "Bot_Knight_1") << "nobody else has a snapshot";
    EXPECT_EQ(party["p"].get<int>(), 50);
    RaidPlayer("Bo", 5000);
    RaidPlayer("Cy", 1400);
    // Seen from 1300, Cy's 1400 is 100 away, Ann's 1000 is 300 and Bo's 5000 is 3700. The bot at
    // 50 no longer matters once players are there.
    const std::string dee = RaidPlayer("Dee", 1300);
    EXPECT_EQ(FindParty(dee, 1, 1300)["result"]["userId"].get<std::string>(), "dev_Cy_1") << "the nearest in power";
    // Ann's user is no longer signed in: searches need the owner.
    EXPECT_EQ(Status(FindParty(ann, 1, 1000)), 109);
}

TEST_F(RaidFunctionsTest, SingleModeAndTheGap) {
    RaidPlayer("Ann", 1000);
    RaidPlayer("Bo", 1000);
    world.SignIn();
    const std::string cy = "dev_Cy_1";
    world.PutSnapshot("raid", cy, "Cy", 10, 1000);
    ASSERT_EQ(Status(Get("raidJoinSeason", "uid=" + cy + "&cv=1.4.0")), 1);
    // Ann and Bo are both 100 away from 900, and the tie has to go to Ann. A change in how ties
    // are settled shows up here.
    EXPECT_EQ(FindParty(cy, 1, 900)["result"]["userId"].get<std::string>(), "dev_Ann_1");
    EXPECT_EQ(FindParty(cy, 1, 900, true)["result"]["userId"].get<std::string>(), "") << "single mode goes alone";
    // A di of 5 is out of range and gets the same 101 as other bad parameters.
    EXPECT_EQ(Status(FindParty(cy, 5, 900)), 101);
    // Cy has already joined, but the answer is 113 and not 102: the version is checked before the
    // earlier join is noticed.
    EXPECT_EQ(Status(Get("raidJoinSeason", "uid=" + cy + "&cv=0.1")), 113);

    world.now = CloudFunctionsWorld::kFirstStart + kSeasonMs + 10;
    // 10 ms into the gap the coming season already counts as the current one and the season just
    // ended as the previous one. Only the transition flag tells that season 1 has not started.
    const Json season = Get("raidGetSeasonData")["result"];
    EXPECT_TRUE(season["isCurrentSeasonUnderTransition"].get<bool>());
    EXPECT_EQ(season["int_currentSeasonId"].get<int>(), 1);
    EXPECT_EQ(season["int_previousSeasonId"].get<int>(), 0);
    EXPECT_EQ(Status(FindParty(cy, 1, 900)), 111);
    // The searches before the gap opened a session for Cy, but a result that arrives during the
    // gap is refused as well.
    EXPECT_EQ(Status(Result(cy, 1, true)), 111);
    EXPECT_EQ(Status(Get("raidJoinSeason", "uid=" + cy + "&cv=1.4.0")), 111);
}

TEST_F(CloudFunctionsTest, ForcedAnswers) {
    // The first three parts force, in this order, a transport error, an http status and a
    // function's status code. A number left at 0 forces nothing.
    world.cloud->Faults().functions["raidGetSeasonData"] = {"Connection refused", 0, 0};
    platform::http::HttpRequest request;
    request.url = "local://cloud/raidGetSeasonData";
    // Calls Answer directly, because Get expects http status 200 and reads a body.
    EXPECT_EQ(world.functions->Answer(request).error, "Connection refused");
    world.cloud->Faults().functions["raidGetSeasonData"] = {"", 0, 103};
    EXPECT_EQ(Status(Get("raidGetSeasonData")), 103);
    world.cloud->Faults().functions.clear();
    EXPECT_EQ(Status(Get("raidGetSeasonData")), 1);
    request.url = "local://cloud/noSuchFunction";
    // An unknown function is an http error, unlike a refusal by a known one, which comes with
    // status 200.
    EXPECT_EQ(world.functions->Answer(request).status, 404);
    request.url = "local://cloud/raidJoinSeason?uid=dev_Ann_1&cv=1.4.0";
    world.cloud->Faults().functions["raidJoinSeason"] = {"", 503, 0};
    world.SignIn();
    // The reply is ignored; what counts is that the join did not take place behind the 503. Had it
    // done so, the same call below would answer 102.
    world.functions->Answer(request);
    world.cloud->Faults().functions.clear();
    // No snapshot was written in this test, so a raid join works without one, where an arena join
    // answers 110.
    EXPECT_EQ(Status(Get("raidJoinSeason", "uid=dev_Ann_1&cv=1.4.0")), 1) << "a forced failure does no work";
}

TEST_F(CloudFunctionsTest, DelayedAndSilentAnswersThroughTheClient) {
    platform::http::RoutingHttpClient client(platform::http::HttpSettings{}, nullptr);
    world.functions->Attach(client);
    const auto send = [&client] {
        platform::http::HttpRequest request;
        request.url = "local://cloud/arenaCurrentTimeInMillis";
        return client.Send(request);
    };
    // The last two parts are a delay counted in polls and a flag for an answer that never comes.
    world.cloud->Faults().functions["arenaCurrentTimeInMillis"] = {"", 0, 0, 2, false};
    auto delayed = send();
    // A delay of 2 takes three polls. The request is still open before each of them and done after
    // the third.
    for (int poll = 1; poll <= 3; ++poll) {
        EXPECT_FALSE(delayed->IsDone()) << poll;
        client.Poll();
    }
    EXPECT_TRUE(delayed->IsDone());
    EXPECT_EQ(platform::json::Parse(delayed->Text())["statusCode"].get<int>(), 1);

    world.cloud->Faults().functions["arenaCurrentTimeInMillis"] = {"", 0, 0, 0, true};
    auto silent = send();
    // Twenty polls stand in for any length of waiting. A silent request does not end by itself, so
    // the caller has to abort it.
    for (int poll = 0; poll < 20; ++poll) client.Poll();
    EXPECT_FALSE(silent->IsDone());
    silent->Abort();
    client.Poll();
    EXPECT_TRUE(silent->IsDone());
    EXPECT_EQ(silent->Error(), "Aborted");
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

// A seed that loads, with one bot and one player. One ended season in each mode makes season 1 the
// running one. The tests below compare with these numbers, such as 380000 and 40, so both have to
// change together.
constexpr const char* kSeed = R"({
 "seasons": {"arena": {"ended": 1, "daysIn": 2}, "raid": {"ended": 1, "daysIn": 2}},
 "bots": {"Bot_Knight_1": {"snapshot": {"displayName": "Knight", "level": 10, "power": 900},
                           "arena": {"s": 5}, "raid": {"1": {"bc": 2, "bk": 1}}}},
 "players": {"seed01_Aria_1700000000": {"snapshot": {"displayName": "Aria", "level": 8, "power": 1500},
                                        "arena": {"s": 40, "w": 9, "l": 3}, "raid": {"1": {"bc": 4, "bk": 2, "tpt": 380000}}}}
})";

// A world whose cloud file is empty, its schedule left to the file.
class CloudSeedTest : public testing::Test {
protected:
    // The world comes with functions already open. They are dropped here, so that Open decides how
    // the cloud file is opened and with which seed.
    CloudSeedTest() { world.functions.reset(); }

    // Answers the functions or an error, so callers check Ok before they use Value. Every call in
    // a test works on the same cloud file and finds what an earlier one loaded.
    auto Open(const std::string& seed) {
        world.folder.Write("seed.json", seed);
        return world.OpenFunctions("", world.folder.Path() / "seed.json", 0);
    }
    // Takes the functions as an argument, since this fixture has reset the world's own.
    Json Get(CloudFunctions& functions, const std::string& key, const std::string& query = "") {
        platform::http::HttpRequest request;
        request.url = "local://cloud/" + key + (query.empty() ? "" : "?" + query);
        return platform::json::Parse(functions.Answer(request).text);
    }

    CloudFunctionsWorld world;
};

TEST_F(CloudSeedTest, LoadsOnceIntoTheFreshFileWithSeasonOneRunning) {
    auto opened = Open(kSeed);
    // The value is used right after this, so a failed opening has to end the test here.
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    // Refers to the object that opened owns, so it must not be used after the reset further down.
    auto& functions = *opened.Value();
    const Json season = Get(functions, "raidGetSeasonData")["result"];
    EXPECT_EQ(season["int_currentSeasonId"].get<int>(), 1);
    EXPECT_EQ(season["int_previousSeasonId"].get<int>(), 0);
    EXPECT_FALSE(season["isCurrentSeasonUnderTransition"].get<bool>());
    EXPECT_EQ(Get(functions, "arenaGetPreviousSeasonId")["result"]["id"].get<int>(), 0);
    // One bot of the seed lands in four places: a character and its progress for the arena, a
    // character and its ranking for the raid, each pair in the database of its mode.
    for (const auto& [url, path] : {std::pair{CloudService::kDefaultDatabaseUrl, "arena/config/bots/mainCharactersData/Bot_Knight_1"},
                                    std::pair{CloudService::kDefaultDatabaseUrl, "arena/config/bots/progress/Bot_Knight_1"},
                                    std::pair{CloudService::kRaidDatabaseUrl, "raid/config/bots/mainCharactersData/Bot_Knight_1"},
                                    std::pair{CloudService::kRaidDatabaseUrl, "raid/config/bots/ranking/progresses/1/Bot_Knight_1"}})
        EXPECT_NE(world.Read(url, path), "") << path;
    const Json board = Get(functions, "raidGetLeaderboard", "di=1")["result"]["data"];
    EXPECT_EQ(board["seed01_Aria_1700000000"]["dn"].get<std::string>(), "Aria");
    EXPECT_EQ(board["seed01_Aria_1700000000"]["tpt"].get<int64_t>(), 380000);
    const Json arena = Get(functions, "arenaGetLeaderboard", "seasons=current")["result"]["current"]["data"];
    EXPECT_EQ(arena["seed01_Aria_1700000000"]["d"]["s"].get<int64_t>(), 40);

    // Nobody who signs in acts for a seeded player.
    world.SignIn();
    EXPECT_EQ(Get(functions, "raidFindParty", "di=1&gi=0&p=1&uid=seed01_Aria_1700000000&sm=False&cv=1.0")["statusCode"].get<int>(), 109);

    // Opened again, the file is not empty: nothing is loaded twice, and the
    // schedule is the one the file keeps.
    opened.Value().reset();
    // The first functions were released before this, so the two never have the file open at the
    // same time.
    auto again = Open(kSeed);
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    EXPECT_EQ(Get(*again.Value(), "raidGetSeasonData")["result"]["int_currentSeasonId"].get<int>(), 1);
}

TEST_F(CloudSeedTest, RefusesASeedItCannotLoad) {
    // The seeds fail for different reasons: a text that does not parse, missing seasons, an id
    // with a slash, which separates keys in a database path, and a raid difficulty out of range.
    const struct {
        const char* name;
        std::string seed;
    } cases[] = {
        {"not JSON", "{"},
        {"no seasons", R"({"bots": {}, "players": {}})"},
        {"a bad id", R"({"seasons": {"arena": {}, "raid": {}}, "bots": {"Bot/x_1": {}}, "players": {}})"},
        {"a difficulty of 9",
         R"({"seasons": {"arena": {}, "raid": {}}, "bots": {}, "players": {"p_A_1": {"snapshot": {}, "arena": {}, "raid": {"9": {}}}}})"},
    };
    for (const auto& c : cases) {
        // The result lives for one turn of the loop, so nothing is still open when the next seed
        // is tried.
        const auto opened = Open(c.seed);
        EXPECT_FALSE(opened.Ok()) << c.name;
    }
    // A refused seed leaves the file empty for the next try.
    EXPECT_TRUE(Open(kSeed).Ok());
}

}  // namespace GAME_FILE_LOCAL

namespace GAME_FILE_LOCAL {

TEST_F(RaidFunctionsTest, EveryActingFunctionNeedsTheCharactersOwner) {
    const std::string ann = RaidPlayer("Ann", 1000);
    // RaidPlayer writes a raid snapshot only, and without one for the arena the join below would
    // answer 110.
    world.PutSnapshot("arena", ann, "Ann", 10, 1000);
    ASSERT_EQ(Status(Join(ann)), 1);
    // From here another user is signed in. Ann has joined both modes, so a missing join cannot be
    // what refuses the calls below.
    world.SignIn();
    const struct {
        const char* key;
        std::string query;
    } cases[] = {
        {"arenaJoinSeason", "userId=" + ann + "&clientVersion=1.4.0&l=1&p=1"},
        {"arenaFindOpponent", "userId=" + ann + "&clientVersion=1.4.0"},
        {"raidJoinSeason", "uid=" + ann + "&cv=1.4.0"},
        {"raidFindParty", "di=1&gi=1&p=1&uid=" + ann + "&sm=False&cv=1.4.0"},
        {"raidGetUpdateBattleResult", "di=1&uid=" + ann + "&ibd=True"},
    };
    // The raid result has no open session either, which would give its owner 101. The answer is
    // 109 all the same, so the owner is checked first.
    for (const auto& c : cases) EXPECT_EQ(Status(Get(c.key, c.query)), 109) << c.key;
    // Likewise for the arena: no such duel exists, but that is not what the answer tells a user
    // who does not own Ann.
    EXPECT_EQ(Status(Report(ann, "dev_Bo_1", 1, "feedbeef")), 109) << "arenaUpdateDuelResult";
    // Reading others' progress, boards and ranks stays open.
    EXPECT_EQ(Status(Get("raidGetUserProgress", "ss=Current&uid=" + ann)), 1);
    EXPECT_EQ(Status(Get("raidGetRank", "uid=" + ann + "&s=Current")), 1);
    EXPECT_EQ(Status(Get("arenaGetUserSeasonProgress", "seasonId=0&userId=" + ann)), 1);
}

}  // namespace GAME_FILE_LOCAL
