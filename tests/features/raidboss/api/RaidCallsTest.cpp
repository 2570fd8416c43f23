/*
 * Drives the raid's cloud calls against scripted HTTP replies and checks the URL each one sends,
 * the user ids refused before sending, and how replies decode or fail. Most tests go through
 * Answer, which queues one reply, starts the call with a Heard's callback, ticks the fixture so
 * the reply arrives, and hands back the recorded outcome. The reply has to be queued before the
 * call starts, and the tick has to come before the Heard goes out of scope. Status 1 in a reply
 * means success; other codes reach the callback as failures without a record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/raidboss/api/RaidCalls.h"
#include "support/core/LogCapture.h"
#include "support/features/ArenaCloudFixture.h"

namespace GAME_FILE_LOCAL {

using namespace features::raid;
using features::StatusCode;
using userdata::RaidDifficulty;

// Three parts joined by underscores, the last one numeric. The refused ids further down each break
// this shape in one way.
constexpr const char* kUser = "dev1_Ann_77";

// Records what a call's callback was given. Callback() captures this, so the object must stay
// alive and in place until the answer has come.
template <typename Result>
struct Heard {
    // Counts calls instead of setting a flag, so that comparing with 1 catches both a callback
    // that never ran and one that ran twice.
    int times = 0;
    bool success = false;
    int32_t status = 0;
    std::string message;
    // Stays empty when the callback gets a null record, which lets tests tell "no record" from a
    // record full of default values.
    std::optional<Result> result;

    RaidCallback<Result> Callback() {
        return [this](bool ok, StatusCode code, const std::string& text, const Result* record) {
            ++times;
            success = ok;
            status = static_cast<int32_t>(code);
            message = text;
            // The record is copied because the callback only lends a pointer to it. A null pointer
            // leaves the earlier value in place, so use a fresh Heard for each call.
            if (record) result = *record;
        };
    }
};

// Pastes the result in as raw JSON, so the argument must already be valid JSON text:
// Envelope("[]") gives {"statusCode":1,"message":"ok","result":[]}. Replies with another status
// code are written out in full by the tests.
std::string Envelope(const std::string& result) { return R"({"statusCode":1,"message":"ok","result":)" + result + "}"; }

class RaidCalls : public test_support::ArenaCloudFixture {
protected:
    // "local://cloud/p/r/" and the function's name.
    static std::shared_ptr<const HttpEndPoints> Raid() { return std::make_shared<LocalHttpEndpoints>("local://cloud", "p", "r"); }
    // Needs at least one sent request, since back() on an empty container is undefined. The URL
    // test asserts that first.
    std::string LastUrl() const { return http.Sent().back().url; }

    // Runs a call on one scripted reply and answers what it heard.
    template <typename Result, typename Start>
    Heard<Result> Answer(const std::string& reply, Start start) {
        http.Script({200, reply});
        Heard<Result> heard;
        start(heard.Callback());
        // The callback points at the local heard, so the answer must be delivered here, before the
        // function returns.
        Tick();
        return heard;
    }
};

TEST_F(RaidCalls, QueriesInTheirOrder) {
    const auto endPoints = Raid();
    // The callbacks are null because only the URL matters here. The rows fix the parameter order
    // and the spelling of values: difficulties go out as numbers (Normal 1, Hard 2, Hell 3),
    // booleans as True or False, and seasons by name. Seasons form a set with Current first, so
    // {Previous, Current} becomes Current%2CPrevious with the comma percent-encoded, and
    // {Previous, Previous} is sent as a single Previous.
    const struct {
        const char* name;
        std::function<void()> start;
        std::string url;
    } cases[] = {
        {"season data", [&] { GetSeasonData(endPoints).Get(nullptr); }, "local://cloud/p/r/raid-getSeasonData"},
        {"join", [&] { JoinSeason(endPoints, kUser, "1.4.0").Join(nullptr); },
         "local://cloud/p/r/raid-joinSeason?uid=dev1_Ann_77&cv=1.4.0"},
        {"party, single mode", [&] { FindParty(endPoints, RaidDifficulty::Hell, 2, 3400, kUser, true, "1.4.0").Find(nullptr); },
         "local://cloud/p/r/raid-findParty?di=3&gi=2&p=3400&uid=dev1_Ann_77&sm=True&cv=1.4.0"},
        {"party", [&] { FindParty(endPoints, RaidDifficulty::Normal, 0, 10, kUser, false, "1.4.0").Find(nullptr); },
         "local://cloud/p/r/raid-findParty?di=1&gi=0&p=10&uid=dev1_Ann_77&sm=False&cv=1.4.0"},
        {"progress, Current first", [&] { GetUserProgress(endPoints, {Season::Previous, Season::Current}, kUser).Get(nullptr); },
         "local://cloud/p/r/raid-getUserProgress?ss=Current%2CPrevious&uid=dev1_Ann_77"},
        {"progress, a season twice", [&] { GetUserProgress(endPoints, {Season::Previous, Season::Previous}, kUser).Get(nullptr); },
         "local://cloud/p/r/raid-getUserProgress?ss=Previous&uid=dev1_Ann_77"},
        {"leaderboard", [&] { GetLeaderboard(endPoints, 4).Get(nullptr); }, "local://cloud/p/r/raid-getLeaderboard?di=4"},
        {"rank", [&] { GetRanking(endPoints, Season::Previous, kUser).Get(nullptr); },
         "local://cloud/p/r/raid-getBossKillRank?uid=dev1_Ann_77&s=Previous"},
        {"battle result", [&] { UpdateBattleResult(endPoints, RaidDifficulty::Hard, kUser, true).Update(nullptr); },
         "local://cloud/p/r/raid-updateBattleResult?di=2&uid=dev1_Ann_77&ibd=True"},
    };
    for (const auto& c : cases) {
        http.Script({200, Envelope("{}")});
        c.start();
        // An assertion rather than an expectation, because LastUrl() reads the last element of
        // this list.
        ASSERT_FALSE(http.Sent().empty()) << c.name;
        EXPECT_EQ(LastUrl(), c.url) << c.name;
        Tick();  // a dropped answer harms nothing
    }
}

TEST_F(RaidCalls, BadUserIdsAreRefusedBeforeAnyRequest) {
    // In order: the numeric part is missing, the id is empty, a slash sits inside the name, and
    // the last part is not a number.
    for (const char* id : {"dev1_Ann", "", "dev1_A/n_77", "dev1_Ann_x"}) {
        test_support::LogCapture log;
        Heard<UpdateBattleResultResponse> heard;
        // No reply is scripted and no tick follows, so the refusal must be answered inside Update
        // itself, with exactly one callback.
        UpdateBattleResult(Raid(), RaidDifficulty::Normal, id, true).Update(heard.Callback());
        EXPECT_EQ(heard.times, 1) << id;
        EXPECT_EQ(heard.status, 101) << id;
        EXPECT_EQ(heard.message, "Invalid character id") << id;
        EXPECT_TRUE(http.Sent().empty()) << id;
    }
}

TEST_F(RaidCalls, SeasonData) {
    // Status 100 marks a reply that arrived but could not be decoded, while 111 is the server's
    // own code passed through. The two previous-season columns count only in successful rows;
    // failing rows just fill them with 0 and false. The id 2147483648 is one more than a signed
    // 32-bit integer holds and must fail instead of wrapping round.
    const struct {
        const char* name;
        std::string reply;
        bool success;
        int32_t status;
        int32_t previousSeasonId;
        bool previousExists;
    } cases[] = {
        {"decoded",
         Envelope(R"({"int_currentSeasonStartTime":1767052800000,"int_currentSeasonEndTime":1769472000000,"int_currentSeasonId":4,)"
                  R"("int_previousSeasonId":3,"isCurrentSeasonUnderTransition":false,"int_seasonCount":4,"isFirstSeason":false})"),
         true, 1, 3, true},
        {"no previous season", Envelope(R"({"int_previousSeasonId":-1})"), true, 1, -1, false},
        // Absent reads as 0, which names a season.
        {"previous id absent", Envelope("{}"), true, 1, 0, true},
        {"a time as text", Envelope(R"({"int_currentSeasonStartTime":"1767052800000"})"), false, 100, 0, false},
        {"an id past 32 bits", Envelope(R"({"int_currentSeasonId":2147483648})"), false, 100, 0, false},
        {"a list", Envelope("[]"), false, 100, 0, false},
        {"in the gap", R"({"statusCode":111,"message":"transition"})", false, 111, 0, false},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        const auto heard = Answer<GetSeasonDataResult>(c.reply, [&](auto callback) { GetSeasonData(Raid()).Get(callback); });
        EXPECT_EQ(heard.times, 1) << c.name;
        EXPECT_EQ(heard.success, c.success) << c.name;
        EXPECT_EQ(heard.status, c.status) << c.name;
        // A record must be present exactly when the call succeeds. Being an assertion, it also
        // ends the test before the code below the loop could read an empty result.
        ASSERT_EQ(heard.result.has_value(), c.success) << c.name;
        if (!heard.result) continue;
        EXPECT_EQ(heard.result->previousSeasonId, c.previousSeasonId) << c.name;
        EXPECT_EQ(heard.result->IsPreviousSeasonExisted(), c.previousExists) << c.name;
    }
    // The loop compares only the previous season's fields, so the first row is run again for the
    // others. That row must stay the one that fills every field.
    const auto heard = Answer<GetSeasonDataResult>(cases[0].reply, [&](auto callback) { GetSeasonData(Raid()).Get(callback); });
    EXPECT_EQ(heard.result->currentSeasonStartTime, 1767052800000);
    EXPECT_EQ(heard.result->currentSeasonEndTime, 1769472000000);
    EXPECT_EQ(heard.result->seasonId, 4);
    EXPECT_EQ(heard.result->seasonCount, 4);
}

// The reply is a plain list that doesn't name its seasons, so position alone ties an entry to a
// season, in the order of the query and not of the caller's arguments. Previous is passed first
// here, yet entry 0 (joined) belongs to Current and entry 1 (not joined) to Previous.
TEST_F(RaidCalls, UserProgressEntriesFollowTheSeasonsAsked) {
    const std::string reply = Envelope(
        R"([{"joined":true,"normal":{"bc":5,"bk":3,"tpt":5000000000},"hell":{"bc":1}},)"
        R"({"joined":false}])");
    auto heard = Answer<GetUserProgressResult>(
        reply, [&](auto callback) { GetUserProgress(Raid(), {Season::Previous, Season::Current}, kUser).Get(callback); });
    ASSERT_TRUE(heard.result);
    const auto& bySeason = heard.result->seasonProgressBySeason;
    ASSERT_EQ(bySeason.size(), 2u);
    const SeasonProgress& current = bySeason.at(Season::Current);
    EXPECT_TRUE(current.joined);
    // All four difficulties are present although the reply names only two. Those left out read as
    // zero, as Insane does below.
    EXPECT_EQ(current.progressByDifficulty.size(), 4u);
    EXPECT_EQ(current.progressByDifficulty.at(RaidDifficulty::Normal).battleCount, 5);
    EXPECT_EQ(current.progressByDifficulty.at(RaidDifficulty::Normal).bossKill, 3);
    // Play time keeps its 64 bits (more than 24 days of milliseconds).
    EXPECT_EQ(current.progressByDifficulty.at(RaidDifficulty::Normal).totalPlayTime, 5000000000);
    EXPECT_EQ(current.progressByDifficulty.at(RaidDifficulty::Hell).battleCount, 1);
    EXPECT_EQ(current.progressByDifficulty.at(RaidDifficulty::Insane).battleCount, 0);
    EXPECT_FALSE(bySeason.at(Season::Previous).joined);

    // The same two-entry reply for one asked season: the surplus entry is ignored and entry 0
    // still goes to Current.
    heard = Answer<GetUserProgressResult>(reply, [&](auto callback) { GetUserProgress(Raid(), {Season::Current}, kUser).Get(callback); });
    ASSERT_TRUE(heard.result);
    EXPECT_EQ(heard.result->seasonProgressBySeason.size(), 1u);
    EXPECT_TRUE(heard.result->seasonProgressBySeason.at(Season::Current).joined);

    // Each of these spoils the whole reply: an object in place of the list, one entry for two
    // asked seasons, entries that are not objects, and a count sent as text. Too few entries fail,
    // though too many are accepted.
    for (const char* bad : {R"({"joined":true})", R"([{"joined":true}])", R"([1,2])", R"([{"normal":{"bc":"5"}},{}])"}) {
        test_support::LogCapture log;
        heard = Answer<GetUserProgressResult>(
            Envelope(bad), [&](auto callback) { GetUserProgress(Raid(), {Season::Current, Season::Previous}, kUser).Get(callback); });
        EXPECT_FALSE(heard.success) << bad;
        EXPECT_EQ(heard.message, "Invalid reply") << bad;
    }
}

TEST_F(RaidCalls, LeaderboardRowsByRank) {
    // Rows are keyed by user id and ordered by "r". Cid is sent second and also sorts second by
    // key, but has rank 1 and so must come first. The last key is no valid id; with rank 0 it
    // would lead the list if it were not dropped.
    const std::string reply = Envelope(
        R"({"existed":true,"data":{)"
        R"("dev2_Bea_5":{"bc":4,"bk":2,"tpt":61000,"dn":"Bea","gi":1,"l":30,"p":9000000000,"r":2,"cc":"VN"},)"
        R"("dev3_Cid_6":{"bk":7,"r":1},)"
        R"("not an id":{"r":0}}})");
    const auto heard = Answer<GetLeaderboardResponse>(reply, [&](auto callback) { GetLeaderboard(Raid(), 1).Get(callback); });
    ASSERT_TRUE(heard.result);
    EXPECT_TRUE(heard.result->existed);
    const auto& rows = heard.result->leaderboard;
    // Guards the indexing below, and shows that the row with the bad key was left out without
    // failing the reply.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].userId, "dev3_Cid_6");
    // Cid's row has no "dn" or "cc"; missing texts read as empty and do not reject the row.
    EXPECT_EQ(rows[0].displayName, "");
    EXPECT_EQ(rows[0].countryCode, "");
    EXPECT_EQ(rows[1].userId, "dev2_Bea_5");
    EXPECT_EQ(rows[1].totalPlayTime, 61000);
    // Too large for 32 bits, so the power has to be carried as a 64-bit value.
    EXPECT_EQ(rows[1].power, 9000000000);
    EXPECT_EQ(rows[1].countryCode, "VN");
    EXPECT_EQ(rows[1].level, 30);
}

TEST_F(RaidCalls, PartyRankingAndBattleResult) {
    auto party = Answer<FindPartyResult>(Envelope(R"({"p":2900,"userId":"Bot_Knight_3"})"), [&](auto callback) {
        FindParty(Raid(), RaidDifficulty::Normal, 1, 3000, kUser, false, "1.4.0").Find(callback);
    });
    ASSERT_TRUE(party.result);
    EXPECT_EQ(party.result->power, 2900);
    EXPECT_EQ(party.result->userId, "Bot_Knight_3");
    {
        test_support::LogCapture log;
        // The power alone would decode, but a malformed companion id rejects the whole reply.
        party = Answer<FindPartyResult>(Envelope(R"({"p":1,"userId":"../x"})"), [&](auto callback) {
            FindParty(Raid(), RaidDifficulty::Normal, 1, 3000, kUser, false, "1.4.0").Find(callback);
        });
        EXPECT_EQ(party.message, "Invalid reply") << "a companion id that names no record";
    }

    // A rank counts only with its isRankExisted flag. Insane has rank 9 without the flag and so
    // stays unavailable. Hard and Hell are absent from the reply but still get entries, which
    // makes four.
    const auto ranking = Answer<GetRankingResponse>(Envelope(R"({"normal":{"isRankExisted":true,"int_rank":3},"insane":{"int_rank":9}})"),
                                                    [&](auto callback) { GetRanking(Raid(), Season::Current, kUser).Get(callback); });
    ASSERT_TRUE(ranking.result);
    EXPECT_EQ(ranking.result->rankByDifficulty.size(), 4u);
    EXPECT_TRUE(ranking.result->rankByDifficulty.at(RaidDifficulty::Normal).isAvailable);
    EXPECT_EQ(ranking.result->rankByDifficulty.at(RaidDifficulty::Normal).rank, 3);
    EXPECT_FALSE(ranking.result->rankByDifficulty.at(RaidDifficulty::Insane).isAvailable);

    // The rank sits one level down, as "r" inside "rank". The play time of 3000000000 is past the
    // signed 32-bit limit of 2147483647.
    const auto battle = Answer<UpdateBattleResultResponse>(
        Envelope(R"({"bossKill":4,"battleCount":6,"totalPlayTime":3000000000,"rank":{"r":12}})"),
        [&](auto callback) { UpdateBattleResult(Raid(), RaidDifficulty::Hell, kUser, true).Update(callback); });
    ASSERT_TRUE(battle.result);
    EXPECT_EQ(battle.result->bossKill, 4);
    EXPECT_EQ(battle.result->battleCount, 6);
    EXPECT_EQ(battle.result->totalPlayTime, 3000000000);
    EXPECT_EQ(battle.result->rank, 12);

    // A well-formed reply with a code other than 1 is a failure that keeps the server's code and
    // message, unlike an undecodable one, which gets "Invalid reply".
    const auto joined = Answer<NoResult>(R"({"statusCode":102,"message":"joined"})",
                                         [&](auto callback) { JoinSeason(Raid(), kUser, "1.4.0").Join(callback); });
    EXPECT_FALSE(joined.success);
    EXPECT_EQ(joined.status, 102);
    EXPECT_EQ(joined.message, "joined");
}

}  // namespace GAME_FILE_LOCAL
