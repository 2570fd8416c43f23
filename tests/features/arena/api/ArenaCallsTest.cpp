/*
 * Drives the arena calls against scripted HTTP replies and a fake database, and checks the URLs,
 * the decoded records and the status each callback receives. A call object takes its callback
 * through Get, Find, Claim or a similar method. Tick then delivers HTTP answers and Flush delivers
 * database answers, so the order of the two decides how far a call has come. FindOpponent::DUEL_ID
 * is static state shared between calls: a search fills it and a duel result sends it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaRewardCalls.h"
#include "features/arena/api/Xor.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"
#include "support/features/ArenaCloudFixture.h"
#include "support/features/FakeArenaDatabase.h"

namespace GAME_FILE_LOCAL {

using namespace features;

// Has the form the calls accept: three parts joined by underscores, the last one a number.
constexpr const char* kUser = "dev1_Ann_77";

// One call's answer, kept as the test reads it.
template <typename Result>
struct Heard {
    int times = 0;
    bool success = false;
    int32_t status = 0;
    std::string message;
    std::optional<Result> result;

    // The callback holds this, so the Heard object must stay in place until the answer has come.
    // The record is copied because it is passed as a pointer. An answer without a record leaves an
    // earlier result standing, which matters where one Heard serves several calls.
    ArenaCallback<Result> Callback() {
        return [this](bool ok, StatusCode code, const std::string& text, const Result* record) {
            // Counting the answers lets a test tell a missing or repeated callback from a correct
            // one.
            ++times;
            success = ok;
            status = static_cast<int32_t>(code);
            message = text;
            if (record) result = *record;
        };
    }
};

// The result is pasted in as raw JSON, so callers pass an object, an array or a quoted string as
// they need it.
std::string Envelope(const std::string& result) { return R"({"statusCode":1,"message":"ok","result":)" + result + "}"; }

class ArenaCalls : public test_support::ArenaCloudFixture {
protected:
    // DUEL_ID is static and outlives the fixture. Without this, an id left by one test would show
    // up in the body of the next test that expects an empty one.
    void TearDown() override {
        FindOpponent::DUEL_ID.clear();
        ArenaCloudFixture::TearDown();
    }

    std::string LastUrl() const { return http.Sent().back().url; }

    test_support::FakeArenaDatabase database;
    // The calls get a function rather than a pointer, so a test can also supply a source that
    // returns null.
    DatabaseSource source = [this] { return &database; };
};

TEST_F(ArenaCalls, UrlsOfTheGetCalls) {
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    http.Script({200, Envelope("{}")});
    std::vector<std::string> urls;
    // No tick runs between the calls, so each URL must be on record as soon as its call returns.
    // The answers are ignored.
    JoinSeason(EndPoints(), kUser, 12, 3400, "1.2 b").Join([](auto...) {});
    urls.push_back(LastUrl());
    FindOpponent(EndPoints(), kUser, "1.2").Find([](auto...) {});
    urls.push_back(LastUrl());
    GetUserMmrRank(EndPoints(), kUser).Get([](auto...) {});
    urls.push_back(LastUrl());
    GetLeaderboard(EndPoints(), {Seasons::current, Seasons::previous}).Get([](auto...) {});
    urls.push_back(LastUrl());
    GetDivisionLeaderboard(EndPoints(), TierName::Silver, userdata::ArenaDivision::THREE).Get([](auto...) {});
    urls.push_back(LastUrl());
    GetCurrentSeasonInfo(EndPoints()).Get([](auto...) {});
    urls.push_back(LastUrl());
    GetUserSeasonProgress(EndPoints(), 9, kUser).Get([](auto...) {});
    urls.push_back(LastUrl());
    // Values are percent-encoded: the space in "1.2 b" becomes %20 and the comma between seasons
    // %2C. A tier is sent by name and a division by number.
    const std::vector<std::string> expected = {
        "local://cloud/arena-joinSeason?userId=dev1_Ann_77&clientVersion=1.2%20b&l=12&p=3400",
        "local://cloud/arena-findOpponent?userId=dev1_Ann_77&clientVersion=1.2",
        "local://cloud/arena-getUserMmrRank?userId=dev1_Ann_77",
        "local://cloud/arena-getLeaderboard?seasons=current%2Cprevious",
        "local://cloud/arena-getDivisionLeaderboard?tier=Silver&division=3",
        "local://cloud/arena-getCurrentSeasonInfo?includeSeasonEndTime=true",
        "local://cloud/arena-getUserSeasonProgress?seasonId=9&userId=dev1_Ann_77",
    };
    EXPECT_EQ(urls, expected);
}

TEST_F(ArenaCalls, BadUserIdsAreRefusedBeforeAnyRequest) {
    // Each id breaks the three-part form in one way: too few or too many parts, a forbidden or
    // control character in the name, an empty name, or a last part that is not a number. The \x01
    // escape ends before the n, which is no hex digit.
    for (const char* id : {"dev1_Ann", "dev1_Ann_Lee_77", "dev1_A.n_77", "dev1_A/n_77", "dev1_A#n_77", "dev1_A$n_77", "dev1_A[n]_77",
                           "dev1_A\x01n_77", "dev1__77", "dev1_Ann_x"}) {
        test_support::LogCapture log;
        Heard<GetUserMmrRankResult> heard;
        GetUserMmrRank(EndPoints(), id).Get(heard.Callback());
        // The refusal arrives inside Get itself, without a tick.
        EXPECT_EQ(heard.times, 1) << id;
        EXPECT_EQ(heard.status, 101) << id;
        EXPECT_EQ(heard.message, "Invalid character id") << id;
        EXPECT_TRUE(http.Sent().empty()) << id;
        for (const auto& line : log.Errors()) {
            EXPECT_EQ(line.find("dev1"), std::string::npos) << "the device id stays out of logs";
        }
    }
}

TEST_F(ArenaCalls, DecodesResultsAndRefusesInvalidOnes) {
    // A missing result or key is not an error and yields default values. A result that cannot be
    // decoded turns into status 100, even though the server said 1, while the server's own failure
    // code passes through as it is. 2147483648 is one more than an int32_t can hold.
    const struct {
        const char* name;
        std::string reply;
        bool success;
        int32_t status;
        int32_t seasonId;
    } cases[] = {
        {"decoded", Envelope(R"({"seasonId":7,"currentSeasonStartTime":1767052800000,"currentSeasonEndTime":1767657600000,"seasonCount":3})"), true, 1, 7},
        {"absent keys keep defaults", Envelope(R"({"seasonCount":3})"), true, 1, 0},
        {"no result", R"({"statusCode":1})", true, 1, 0},
        {"wrong type", Envelope(R"({"seasonId":"7"})"), false, 100, 0},
        {"out of width", Envelope(R"({"seasonId":2147483648})"), false, 100, 0},
        {"not a record", Envelope("[1,2]"), false, 100, 0},
        {"server failure", R"({"statusCode":105,"message":"not joined"})", false, 105, 0},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        http.Script({200, c.reply});
        Heard<GetCurrentSeasonInfoResult> heard;
        GetCurrentSeasonInfo(EndPoints()).Get(heard.Callback());
        Tick();
        EXPECT_EQ(heard.times, 1) << c.name;
        EXPECT_EQ(heard.success, c.success) << c.name;
        EXPECT_EQ(heard.status, c.status) << c.name;
        // A record comes with success and never with a failure in these cases.
        EXPECT_EQ(heard.result.has_value(), c.success) << c.name;
        if (heard.result) {
            EXPECT_EQ(heard.result->seasonId, c.seasonId) << c.name;
        }
        if (c.status == 100) {
            EXPECT_EQ(heard.message, "Invalid reply") << c.name;
        }
    }
}

TEST_F(ArenaCalls, OpponentSearchUnscramblesAndKeepsTheDuelId) {
    // The server's answer is JSON inside a scrambled string under "v". Xor::Apply undoes itself,
    // so the test scrambles with the same function the call uses to unscramble. The dump() call
    // quotes and escapes the scrambled text so that it fits into the envelope.
    const std::string inner = R"({"o":{"s":30,"t":"Silver","userId":"Bot_Knight_3"},"di":"duel-9"})";
    http.Script({200, Envelope(R"({"v":)" + platform::json::Json(Xor::Apply(inner)).dump() + "}")});
    Heard<FindOpponentResult> heard;
    FindOpponent(EndPoints(), kUser, "1").Find(heard.Callback());
    Tick();
    ASSERT_TRUE(heard.result.has_value());
    EXPECT_EQ(heard.result->userId, "Bot_Knight_3");
    EXPECT_EQ(heard.result->s, 30);
    EXPECT_EQ(FindOpponent::DUEL_ID, "duel-9");

    // DUEL_ID still holds duel-9 at this point. Were it kept, the next duel result would be
    // reported under the previous opponent's duel.
    const std::string noDuel = R"({"o":{"userId":"dev2_Bo_5"}})";
    http.Script({200, Envelope(R"({"v":)" + platform::json::Json(Xor::Apply(noDuel)).dump() + "}")});
    FindOpponent(EndPoints(), kUser, "1").Find(heard.Callback());
    Tick();
    EXPECT_EQ(FindOpponent::DUEL_ID, "") << "an answer without a duel id empties it";

    test_support::LogCapture log;
    // Unscrambling plain text gives something that does not parse, so the call answers with a
    // failure although the envelope itself is valid.
    http.Script({200, Envelope(R"({"v":"not scrambled json"})")});
    FindOpponent(EndPoints(), kUser, "1").Find(heard.Callback());
    Tick();
    EXPECT_EQ(heard.status, 100);
    EXPECT_EQ(heard.message, "Invalid reply");
}

TEST_F(ArenaCalls, DuelResultGoesScrambledWithTheDuelId) {
    // Body gives the readable form, before scrambling. With no search done the duelId key is still
    // there with an empty value. Lose is sent as -1 and Win as 1.
    const UpdateDuelResult beforeSearch(EndPoints(), kUser, "Bot_Knight_3", DuelResult::Lose, 12, 3400);
    EXPECT_EQ(beforeSearch.Body(), "userId=dev1_Ann_77&opponentId=Bot_Knight_3&result=-1&duelId=&l=12&p=3400");
    // Set by hand in place of a search; the space shows that the id is percent-encoded too.
    FindOpponent::DUEL_ID = "duel 9";
    http.Script({200, Envelope(R"({"s":31,"rank":4})")});
    Heard<UpdateDuelResultData> heard;
    UpdateDuelResult(EndPoints(), kUser, "Bot_Knight_3", DuelResult::Win, 12, 3400).Update(heard.Callback());
    Tick();
    const auto& sent = http.Sent().back();
    EXPECT_EQ(sent.url, "local://cloud/arena-updateDuelResult");
    EXPECT_EQ(sent.method, platform::http::HttpMethod::Post);
    // A second Apply restores the text that was scrambled for sending.
    EXPECT_EQ(Xor::Apply(sent.body), "userId=dev1_Ann_77&opponentId=Bot_Knight_3&result=1&duelId=duel%209&l=12&p=3400");
    ASSERT_TRUE(heard.result.has_value());
    EXPECT_EQ(heard.result->rank, 4);
    EXPECT_EQ(heard.result->s, 31);
}

TEST_F(ArenaCalls, Leaderboards) {
    // The rows are deliberately out of rank order, and the one with the bad id has rank 0, so it
    // would come first if it were kept. The power 12345678901 needs more than 32 bits. The country
    // is given, absent and null in turn.
    const std::string current =
        R"({"existed":true,"data":{"d2_Bo_5":{"r":2,"d":{"dn":"Bo","l":9,"p":12345678901,"s":40,"gi":2,"cc":"FR"}},)"
        R"("d1_Al_4":{"r":1,"d":{"dn":"Al","l":8,"p":5,"s":41,"gi":1}},"bad.id_x_1":{"r":0,"d":{}},)"
        R"("d3_Cy_6":{"r":3,"d":{"dn":"Cy","cc":null}}}})";
    http.Script({200, Envelope(R"({"current":)" + current + "}")});
    Heard<GetLeaderboardResult> both;
    GetLeaderboard(EndPoints(), {Seasons::current, Seasons::previous}).Get(both.Callback());
    Tick();
    ASSERT_TRUE(both.result.has_value());
    const Leaderboard board = both.result->Current();
    EXPECT_TRUE(board.existed);
    ASSERT_EQ(board.userAndRankList.size(), 3u) << "the row without a valid id is dropped";
    // Sorted by rank, Al comes before Bo although the reply lists Bo first.
    EXPECT_EQ(board.userAndRankList[0].userId, "d1_Al_4");
    EXPECT_EQ(board.userAndRankList[0].countryCode, "");
    EXPECT_EQ(board.userAndRankList[1].power, 12345678901);
    EXPECT_EQ(board.userAndRankList[1].countryCode, "FR");
    EXPECT_EQ(board.userAndRankList[2].countryCode, "") << "a null country is empty";
    EXPECT_TRUE(both.result->Previous().userAndRankList.empty()) << "a position the reply did not fill is empty";

    // The same board under the other key must land in Previous and leave Current empty, so the two
    // cannot be swapped unnoticed.
    http.Script({200, Envelope(R"({"previous":)" + current + "}")});
    Heard<GetLeaderboardResult> previousOnly;
    GetLeaderboard(EndPoints(), {Seasons::previous}).Get(previousOnly.Callback());
    Tick();
    EXPECT_EQ(previousOnly.result->Previous().userAndRankList.size(), 3u);
    EXPECT_TRUE(previousOnly.result->Current().userAndRankList.empty());

    std::string many = R"({"existed":true,"data":{)";
    // Ranks run backwards: P0 has rank 250 and P249, written last, has rank 1. A list taken in
    // reply order would therefore not start with rank 1. Of the 250 rows, 200 are kept.
    for (int i = 0; i < 250; ++i) many += (i ? "," : "") + fmt::format(R"("d_P{0}_1":{{"r":{1},"d":{{}}}})", i, 250 - i);
    many += "}}";
    http.Script({200, Envelope(many)});
    Heard<GetDivisionLeaderboardResult> division;
    GetDivisionLeaderboard(EndPoints(), TierName::Gold, userdata::ArenaDivision::ONE).Get(division.Callback());
    Tick();
    ASSERT_TRUE(division.result.has_value());
    EXPECT_EQ(division.result->leaderboard.userAndRankList.size(), 200u);
    EXPECT_EQ(division.result->leaderboard.userAndRankList.front().rank, 1);

    test_support::LogCapture log;
    // A rank of the wrong type refuses the whole reply, unlike a bad id, which costs just its own
    // row.
    http.Script({200, Envelope(R"({"existed":true,"data":{"d_P_1":{"r":"first"}}})")});
    GetDivisionLeaderboard(EndPoints(), TierName::Gold, userdata::ArenaDivision::ONE).Get(division.Callback());
    Tick();
    EXPECT_EQ(division.message, "Invalid reply");
}

TEST_F(ArenaCalls, ClaimFlagReads) {
    const std::string path = EndSeasonRewardStatus::PathOf(6, kUser);
    EXPECT_EQ(path, "arena/seasonal/seasons/6/usersWhoClaimRewardStatus/dev1_Ann_77");
    // An absent flag and a stored "false" give the same status and differ in the message alone. Of
    // the stored values here, "true" is the one that counts as claimed.
    const struct {
        std::optional<std::string> stored;
        bool success;
        const char* message;
        EndSeasonRewardStatus::Status status;
    } cases[] = {
        {std::nullopt, true, "Status yet to be touched", EndSeasonRewardStatus::Status::YetToBeClaimed},
        {"true", true, "Status is claimed", EndSeasonRewardStatus::Status::AlreadyClaimed},
        {"false", true, "Status is yet to be claimed", EndSeasonRewardStatus::Status::YetToBeClaimed},
        {"0", true, "Status is yet to be claimed", EndSeasonRewardStatus::Status::YetToBeClaimed},
    };
    for (const auto& c : cases) {
        // Erased first, so that the absent case and the ones after it do not see an older value.
        database.values.erase(path);
        if (c.stored) database.values[path] = *c.stored;
        // Starts empty, so a read that never answers cannot pass for YetToBeClaimed.
        std::optional<EndSeasonRewardStatus::Status> status;
        std::string message;
        bool success = false;
        EndSeasonRewardStatus(source).Read(6, kUser, [&](bool ok, const std::string& text, EndSeasonRewardStatus::Status read) {
            success = ok;
            message = text;
            status = read;
        });
        database.Flush();
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(status, c.status);
    }
}

TEST_F(ArenaCalls, ClaimRewardWritesTheFlagBeforeAnswering) {
    const std::string path = EndSeasonRewardStatus::PathOf(6, kUser);
    const std::string previous = Envelope(R"({"id":6})");
    // A claim asks for the previous season's id, reads the flag for that season, writes "true" and
    // then answers, and the rows stop it at each stage. A write refused with "Permission denied"
    // means the flag was set in the meantime, so it gives 108 like a flag read as true. Another
    // write fault gives 100.
    const struct {
        const char* name;
        std::string previousReply;
        std::optional<std::string> stored;
        std::optional<std::string> readFault;
        std::optional<std::string> writeFault;
        bool success;
        int32_t status;
        const char* message;
        bool writes;
    } cases[] = {
        {"claimed now", previous, std::nullopt, std::nullopt, std::nullopt, true, 1, "Success", true},
        {"stored false", previous, "false", std::nullopt, std::nullopt, true, 1, "Success", true},
        {"already", previous, "true", std::nullopt, std::nullopt, false, 108, "Already claimed", false},
        {"no previous season", R"({"statusCode":106,"message":"none yet"})", std::nullopt, std::nullopt, std::nullopt, false, 106,
         "none yet", false},
        {"read fails", previous, std::nullopt, "Faulted", std::nullopt, false, 100, "Unknown", false},
        {"refused as set once", previous, std::nullopt, std::nullopt, "Permission denied", false, 108, "Already claimed", true},
        {"write fails", previous, std::nullopt, std::nullopt, "Disk full", false, 100, "Unknown error", true},
    };
    for (const auto& c : cases) {
        // The cases share one database, so values, recorded writes and faults are all reset before
        // the next one.
        database.values.clear();
        database.writes.clear();
        database.readFaults.clear();
        database.writeFaults.clear();
        if (c.stored) database.values[path] = *c.stored;
        if (c.readFault) database.readFaults[path] = *c.readFault;
        if (c.writeFault) database.writeFaults[path] = *c.writeFault;
        http.Script({200, c.previousReply});
        Heard<ClaimRewardResult> heard;
        ClaimReward(EndPoints(), kUser, source).Claim(heard.Callback());
        Tick();
        // With a season id the claim is now waiting for the flag, so nothing may have been heard
        // yet. Without one it has already failed in the tick, and the database is not needed.
        if (c.previousReply == previous) {
            EXPECT_EQ(heard.times, 0) << c.name << ": the answer waits for the database";
            database.Flush();
        }
        EXPECT_EQ(heard.times, 1) << c.name;
        EXPECT_EQ(heard.success, c.success) << c.name;
        EXPECT_EQ(heard.status, c.status) << c.name;
        EXPECT_EQ(heard.message, c.message) << c.name;
        // The fake records attempts, so a write that is then refused counts here as well.
        EXPECT_EQ(!database.writes.empty(), c.writes) << c.name;
        if (c.success) {
            EXPECT_EQ(database.values[path], "true") << c.name;
        }
    }
    EXPECT_EQ(http.Sent().back().url, "local://cloud/arena-getPreviousSeasonId");
}

TEST_F(ArenaCalls, AnUnavailableDatabaseAnswersAFrameLater) {
    std::optional<std::string> message;
    // The reader is a temporary and is destroyed before the tick, so the delayed answer must not
    // depend on it. The callback does not run inside Read, which keeps the order the same for
    // callers as with a working database.
    EndSeasonRewardStatus([]() -> platform::cloud::Database* { return nullptr; })
        .Read(6, kUser, [&](bool, const std::string& text, EndSeasonRewardStatus::Status) { message = text; });
    EXPECT_FALSE(message.has_value());
    Tick();
    EXPECT_EQ(message, "Database not available");
}

TEST_F(ArenaCalls, SeasonProgressesWithTheRewardStatus) {
    // The reply is an array read by position: the first entry is the current season, the third the
    // claim flag and the fourth the current rank. A false or an empty object stands for a position
    // without data.
    const std::string progresses =
        Envelope(R"([{"joined":true,"data":{"s":40,"t":"Silver"}},{"joined":false},false,{"existed":true,"rank":3},{}])");
    const std::string previous = Envelope(R"({"id":6})");
    const std::string path = EndSeasonRewardStatus::PathOf(6, kUser);
    // The database flag wins over the one in the reply: an absent flag turns the reply's true into
    // false. Status 106, no previous season, is not a failure and reports the reward as claimed,
    // although the reply says false. When both requests fail, the progress error is the one
    // reported: 111, not 103. An array of four entries is refused, since five are expected.
    const struct {
        const char* name;
        std::string progressReply;
        std::string previousReply;
        std::optional<std::string> stored;
        bool readFails;
        bool success;
        int32_t status;
        const char* message;
        bool rewardClaimStatus;
    } cases[] = {
        {"flag set", progresses, previous, "true", false, true, 1, "ok", true},
        {"flag absent overrides the reply", Envelope(R"([{},{},true,{},{}])"), previous, std::nullopt, false, true, 1, "ok", false},
        {"no previous season", progresses, R"({"statusCode":106,"message":"none"})", std::nullopt, false, true, 1, "ok", true},
        {"previous season fails", progresses, R"({"statusCode":103,"message":"down"})", std::nullopt, false, false, 103, "down", false},
        {"reward read fails", progresses, previous, std::nullopt, true, false, 0, "Unknown error", false},
        {"progress fails first", R"({"statusCode":111,"message":"moving"})", R"({"statusCode":103})", std::nullopt, false, false, 111,
         "moving", false},
        {"four positions", Envelope("[{},{},true,{}]"), previous, std::nullopt, false, false, 100, "Invalid reply", false},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        database.values.clear();
        database.readFaults.clear();
        if (c.stored) database.values[path] = *c.stored;
        if (c.readFails) database.readFaults[path] = "Faulted";
        // Both replies are scripted up front in request order, progress first, because one tick
        // has to serve both. Flush then answers the flag read, if one was started.
        http.Script({200, c.progressReply});
        http.Script({200, c.previousReply});
        Heard<GetUserSeasonProgressesAndRewardStatusResult> heard;
        GetUserSeasonProgressesAndRewardStatus(EndPoints(), {SeasonsAndReward::current, SeasonsAndReward::previous, SeasonsAndReward::reward},
                                               kUser, source)
            .Get(heard.Callback());
        Tick();
        database.Flush();
        EXPECT_EQ(heard.times, 1) << c.name;
        EXPECT_EQ(heard.success, c.success) << c.name;
        EXPECT_EQ(heard.status, c.status) << c.name;
        EXPECT_EQ(heard.message, c.message) << c.name;
        if (heard.result) {
            EXPECT_EQ(heard.result->rewardClaimStatus, c.rewardClaimStatus) << c.name;
        }
        // Limited to the cases that use the shared reply, because the override case sends empty
        // objects and has no such values to check.
        if (c.success && c.progressReply == progresses) {
            EXPECT_TRUE(heard.result->currentSeason.joined) << c.name;
            EXPECT_EQ(heard.result->currentSeason.data.s, 40) << c.name;
            EXPECT_EQ(heard.result->mmrRankOfCurrentSeason.rank, 3) << c.name;
        }
    }
    // The first request of the first case, as Sent keeps the requests of the whole loop.
    EXPECT_EQ(http.Sent()[0].url,
              "local://cloud/arena-getUserSeasonProgressesAndRewardStatus?seasonsAndReward=current%2Cprevious%2Creward&userId=dev1_Ann_77");
}

}  // namespace GAME_FILE_LOCAL
