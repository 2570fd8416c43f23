/*
 * Drives the client side of the arena's cloud calls against a scripted HTTP client, from the raw
 * request up through the reply envelope to the server-time call, and also checks text scrambling
 * and endpoint addresses. A test scripts a reply, starts the request and then moves time with
 * Tick, since a reply may arrive only on a later tick. Callbacks write their outcome into a
 * variable that the test inspects. Transport failures, malformed replies and server status codes
 * are told apart by status and message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/constants/GameConfigConstant.h"
#include "core/routines/KRELCoroutiner.h"
#include "features/arena/api/ArenaHttpRequest.h"
#include "features/arena/api/HttpEndPoints.h"
#include "features/arena/api/HttpRequest.h"
#include "features/arena/api/RaidHttpEndPoints.h"
#include "features/arena/api/ResponseFromServer.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "features/arena/api/Xor.h"
#include "platform/json/Json.h"
#include "support/core/LogCapture.h"
#include "support/features/ArenaCloudFixture.h"

namespace GAME_FILE_LOCAL {

using features::ArenaHttpRequest;
using features::HttpRequest;
using features::StatusCode;
using test_support::SequenceHttpClient;

// What one request answered.
struct Answer {
    bool success = false;
    std::string text;
};

class CloudFunctionRunner : public test_support::ArenaCloudFixture {
protected:
    // Returns what has been answered by the time the call comes back; an empty optional means that
    // the request is still pending. The answer lives in the fixture because the callback can run
    // during a later Tick, after this method has returned.
    std::optional<Answer> Get(int32_t timeout) {
        answer.reset();
        // The request object is a temporary that is gone after this statement, so a pending
        // transfer has to carry on without it.
        HttpRequest(timeout).GetAsText("local://cloud/f", [this](bool success, const std::string& text) {
            EXPECT_FALSE(answer.has_value()) << "the callback ran twice";
            answer = Answer{success, text};
        });
        return answer;
    }

    std::optional<Answer> answer;
};

TEST_F(CloudFunctionRunner, AnAnswerReadyAtTheFirstLookNeedsNoWait) {
    // The last figure is the number of looks for which the reply stays pending. With 0 it is there
    // at the first look, so the text can be read without a Tick.
    http.Script({200, "early", "", 0});
    EXPECT_EQ(Get(60).value().text, "early");
}

TEST_F(CloudFunctionRunner, GivesUpOnceItHasWaitedLongerThanTheTimeOut) {
    // time-out, waits that still leave the request pending
    const struct {
        // Four ticks make one second. A limit of 60 is reached after 240 ticks and passed on the
        // 241st, because the wait must exceed the limit. A limit of 0 therefore still lasts until
        // the first tick.
        int32_t timeout;
        int pendingAfter;
    } cases[] = {{60, 240}, {5, 20}, {0, 0}};
    for (const auto& c : cases) {
        http.Script({200, "", "", 1, true});
        Get(c.timeout);
        Tick(c.pendingAfter);
        EXPECT_FALSE(answer.has_value()) << c.timeout;
        Tick();
        ASSERT_TRUE(answer.has_value()) << c.timeout;
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->text, "");
        // The client is polled once more before the count is taken, so that an aborted transfer
        // can drop out of it.
        http.Poll();
        EXPECT_EQ(http.Pending(), 0) << "the transfer was aborted";
    }
}

TEST_F(CloudFunctionRunner, NoWaitEndsWhileTheGameTimeStands) {
    http.Script({200, "late", "", 1});
    Get(5);
    time.SetTimeScale(0.0f);
    // At normal speed 100 ticks would be 25 seconds, well past the limit of 5, yet neither the
    // reply nor the timeout comes while the scale is 0.
    Tick(100);
    EXPECT_FALSE(answer.has_value());
    time.SetTimeScale(1.0f);
    Tick();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->text, "late");
}

TEST_F(CloudFunctionRunner, FailuresAndASceneClear) {
    http.Script({503, "busy"});
    Get(60);
    Tick();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->text, "") << "an HTTP error status is a failure, its body dropped";

    http.Script({200, "never heard", "", 3});
    Get(60);
    core::KRELCoroutiner::StopAllCoroutine();
    // Five ticks are more than the three the reply needs, so silence here means that the request
    // was stopped and not that it is still waiting.
    Tick(5);
    EXPECT_FALSE(answer.has_value()) << "a scene clear ends the request without its callback";
}

TEST_F(CloudFunctionRunner, PostsAsciiTextWithTheOneHeader) {
    http.Script({200, "ok"});
    // Each character outside ASCII becomes one question mark, however many bytes it takes in
    // UTF-8: two for the first one here, four for the second.
    HttpRequest(5).PostAsText("local://cloud/p", "a=\xC3\xA9&b=\xF0\x9F\x98\x80!", [](bool, const std::string&) {});
    // The request is recorded during the call itself, so no Tick is needed before looking at it.
    ASSERT_EQ(http.Sent().size(), 1u);
    const auto& sent = http.Sent()[0];
    EXPECT_EQ(sent.method, platform::http::HttpMethod::Post);
    EXPECT_EQ(sent.body, "a=?&b=?!");
    EXPECT_EQ(sent.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "text/plain"}}));
    EXPECT_EQ(http.Sent()[0].url, "local://cloud/p");
}

// The envelope as the arena's calls read it.
class ReplyEnvelope : public test_support::ArenaCloudFixture {
protected:
    struct Outcome {
        bool success = false;
        int32_t status = 0;
        std::string message;
        std::string result;
    };

    // Sends one scripted reply through the envelope and returns which callback ran and with what.
    // Both callbacks hold references to a local variable, so only replies that arrive within the
    // single Tick may be passed.
    Outcome Act(SequenceHttpClient::Reply reply) {
        http.Script(std::move(reply));
        std::optional<Outcome> outcome;
        ArenaHttpRequest(5).Act(
            "local://cloud/f",
            [&](StatusCode status, const std::string& message, const features::ResponseFromServer& response) {
                outcome = Outcome{true, static_cast<int32_t>(status), message, response.Result().dump()};
            },
            [&](StatusCode status, const std::string& message) { outcome = Outcome{false, static_cast<int32_t>(status), message, ""}; });
        Tick();
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(Outcome{});
    }
};

TEST_F(ReplyEnvelope, StatusCodesAndInvalidReplies) {
    // Only status 1 reaches the success callback. A transport failure gives 100 and "Timeout" even
    // when its body claims success, while a reply without a status keeps its message and counts as
    // 0. 4294967297 is 2^32 + 1 and would turn into 1, a success, if it were cut to 32 bits. The
    // long body exceeds 1 MiB because the envelope's own text is added to 1048576 letters.
    const struct {
        const char* name;
        SequenceHttpClient::Reply reply;
        bool success;
        int32_t status;
        const char* message;
    } cases[] = {
        {"success", {200, R"({"statusCode":1,"message":"fine","result":{"a":1}})"}, true, 1, "fine"},
        {"server status", {200, R"({"statusCode":111,"message":"changing over"})"}, false, 111, "changing over"},
        {"no status", {200, R"({"message":"what"})"}, false, 0, "what"},
        {"transport", {500, R"({"statusCode":1})"}, false, 100, "Timeout"},
        {"refused", {0, "", "Connection refused"}, false, 100, "Timeout"},
        {"not JSON", {200, "<html>"}, false, 100, "Invalid reply"},
        {"not an object", {200, "[1]"}, false, 100, "Invalid reply"},
        {"status as text", {200, R"({"statusCode":"1"})"}, false, 100, "Invalid reply"},
        {"status out of width", {200, R"({"statusCode":4294967297})"}, false, 100, "Invalid reply"},
        {"status not whole", {200, R"({"statusCode":1.5})"}, false, 100, "Invalid reply"},
        {"message not text", {200, R"({"statusCode":1,"message":3})"}, false, 100, "Invalid reply"},
        {"too long", {200, R"({"statusCode":1,"message":")" + std::string(1024 * 1024, 'x') + "\"}"}, false, 100, "Invalid reply"},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        const Outcome outcome = Act(c.reply);
        EXPECT_EQ(outcome.success, c.success) << c.name;
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        // Only malformed replies are held to a log entry here, one for each.
        if (std::string(c.message) == "Invalid reply") {
            EXPECT_EQ(log.Errors().size(), 1u) << c.name;
        }
    }
    EXPECT_EQ(Act({200, R"({"statusCode":1,"result":{"a":1}})"}).result, R"({"a":1})");
}

TEST(ArenaHttpRequestTimeout, DefaultAndGiven) {
    test_support::LogCapture log;
    EXPECT_EQ(ArenaHttpRequest().GetTimeout(), 60);
    EXPECT_EQ(log.Count("Timeout: 60"), 1);
    // A negative limit is raised to 0, which gives up at the first tick.
    EXPECT_EQ(ArenaHttpRequest(-5).GetTimeout(), 0);
    EXPECT_EQ(ArenaHttpRequest(7).GetTimeout(), 7);
}

using ServerTime = test_support::ArenaCloudFixture;

TEST_F(ServerTime, ReadsTheValueAsNumberOrText) {
    // The value may be a number or decimal text, and it needs 64 bits: 1767052800123 is far beyond
    // a 32-bit integer. A reply with status 1 but no whole number in its value still becomes a
    // failure with status 100, while a server status such as 103 is passed on. Failures report 0
    // as the time.
    const struct {
        const char* reply;
        bool success;
        int32_t status;
        int64_t millis;
    } cases[] = {
        {R"({"statusCode":1,"message":"now","result":{"value":1767052800123}})", true, 1, 1767052800123},
        {R"({"statusCode":1,"message":"now","result":{"value":"1767052800123"}})", true, 1, 1767052800123},
        {R"({"statusCode":1,"result":{"value":"soon"}})", false, 100, 0},
        {R"({"statusCode":1,"result":{"value":1.5}})", false, 100, 0},
        {R"({"statusCode":1,"result":{}})", false, 100, 0},
        {R"({"statusCode":103,"message":"down"})", false, 103, 0},
    };
    for (const auto& c : cases) {
        test_support::LogCapture log;
        http.Script({200, c.reply});
        std::optional<std::pair<bool, int64_t>> answer;
        StatusCode status{};
        features::ServerCurrentTimeInMillis(EndPoints()).Request([&](bool success, StatusCode code, const std::string&, int64_t millis) {
            answer = {success, millis};
            status = code;
        });
        Tick();
        ASSERT_TRUE(answer.has_value()) << c.reply;
        EXPECT_EQ(answer->first, c.success) << c.reply;
        EXPECT_EQ(static_cast<int32_t>(status), c.status) << c.reply;
        EXPECT_EQ(answer->second, c.millis) << c.reply;
    }
    EXPECT_EQ(http.Sent().back().url, "local://cloud/currentTimeInMillis");
}

TEST_F(ServerTime, GivesUpAfterFiveSeconds) {
    http.Script({200, "", "", 1, true});
    std::optional<std::string> message;
    features::ServerCurrentTimeInMillis(EndPoints()).Request(
        [&](bool, StatusCode, const std::string& text, int64_t) { message = text; });
    // Twenty ticks are exactly five seconds, and the limit must be exceeded, so the timeout comes
    // with the 21st.
    Tick(20);
    EXPECT_FALSE(message.has_value());
    Tick();
    EXPECT_EQ(message, "Timeout");
}

TEST(Scrambler, RoundTripsAndKeepsAsciiAscii) {
    // The key belongs to the class and not to one text, so it is set before use and changed again
    // at the end instead of leaving 0x2A for later tests.
    features::Xor::SetKey(0x2A);
    const std::string texts[] = {"", "userId=d_Ann_77&result=1", "caf\xC3\xA9 \xE6\x97\xA5", "\xF0\x9F\x98\x80 smile"};
    for (const std::string& text : texts) {
        const std::string scrambled = features::Xor::Apply(text);
        // Scrambling and unscrambling are one operation, since applying the same key twice by XOR
        // restores the input.
        EXPECT_EQ(features::Xor::Apply(scrambled), text);
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    EXPECT_EQ(features::Xor::Apply(""), "");
    // 0x41 ^ 0x2A is 0x6B, the letter k.
    EXPECT_EQ(features::Xor::Apply("A"), std::string(1, static_cast<char>('A' ^ 0x2A)));
    // The ASCII characters and the key are all below 0x80, so their XOR is too.
    for (const char c : features::Xor::Apply(texts[1])) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    // A pair beyond the first plane stays a pair: four bytes in, four out.
    EXPECT_EQ(features::Xor::Apply("\xF0\x9F\x98\x80").size(), 4u);
    features::Xor::SetKey(0);
}

TEST(Scrambler, KeysFromSettings) {
    uint8_t key = 9;
    // 127 is the highest key accepted; a higher one could push ASCII characters out of ASCII. The
    // text has to be a decimal number throughout, so "12a" is refused and not read as 12.
    EXPECT_TRUE(features::Xor::ParseKey("127", key));
    EXPECT_EQ(key, 127);
    for (const char* bad : {"128", "-1", "", "0x10", "12a"}) {
        EXPECT_FALSE(features::Xor::ParseKey(bad, key)) << bad;
    }
}

TEST(EndPointSets, AddressesFromTheConfigurationAndTheDeveloperSets) {
    auto constants = std::make_shared<config::GameConfigConstant>();
    constants->config.emplace();
    constants->config->arenaJoinSeason = "local://cloud/arenaJoinSeason";
    constants->config->arenaCurrentTimeInMillis = "local://cloud/arenaCurrentTimeInMillis";
    constants->config->raidFindParty = "local://cloud/raidFindParty";
    const features::ConstantConfigHttpEndPoints arena(constants);
    EXPECT_EQ(arena.JoinSeason(), "local://cloud/arenaJoinSeason");
    // An address that the configuration leaves unset comes back empty, and so does the one
    // requested below without a configuration.
    EXPECT_EQ(arena.GetLeaderboard(), "");
    const features::raid::ConstantConfigHttpEndPoints raid(constants);
    EXPECT_EQ(raid.CurrentTimeInMillis(), "local://cloud/arenaCurrentTimeInMillis") << "both use the arena's clock";
    EXPECT_EQ(raid.FindParty(), "local://cloud/raidFindParty");
    EXPECT_EQ(features::ConstantConfigHttpEndPoints(nullptr).JoinSeason(), "");

    // The local address is made of host, project, region and function name, while the two remote
    // sets put the function name directly after their base.
    EXPECT_EQ(features::LocalHttpEndPoints("http://127.0.0.1:5001", "game", "region").FindOpponent(),
              "http://127.0.0.1:5001/game/region/arena-findOpponent");
    EXPECT_EQ(features::TestRemoteHttpEndPoints("https://test").GetClaimReward(), "https://test/arena-claimReward");
    EXPECT_EQ(features::ProductionHttpEndPoints("https://prod").GetDivisionLeaderboard(), "https://prod/arena-getDivisionLeaderboard");
    EXPECT_EQ(features::raid::LocalHttpEndpoints("http://e", "p", "r").GetRank(), "http://e/p/r/raid-getBossKillRank");

    auto local = std::make_shared<features::raid::LocalHttpEndpoints>("http://e", "p", "r");
    const features::raid::HttpEndPointSelector selector(local, std::make_shared<features::raid::ConstantConfigHttpEndPoints>(constants));
    std::shared_ptr<features::raid::HttpEndPoints> chosen;
    EXPECT_TRUE(selector.Select(features::raid::HttpEndPointSelector::Name::Local, chosen));
    EXPECT_EQ(chosen, local);
    // The cast makes a value that names no set. The result is false, and a caller has to check it
    // before using the pointer.
    EXPECT_FALSE(selector.Select(static_cast<features::raid::HttpEndPointSelector::Name>(7), chosen));
}

}  // namespace GAME_FILE_LOCAL
