/*
 * Runs the country and zone-time look-ups against scripted replies and checks what they answer,
 * how often they try and how the result moves the game's clock. A test scripts replies by full
 * URL, starts a look-up and runs frames; each frame moves the clocks, polls the client and resumes
 * the shared routine host. That host and the clocks behind TimeUtils are static state, so the
 * fixture sets them up and takes them down around its tests. The settings test needs no frames and
 * stands apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/time/GetCountryApi.h"
#include "app/time/GetTimeFromServerCmd.h"
#include "app/time/GetUtcTimeApi.h"
#include "app/time/ServerTimeSource.h"
#include "app/time/TimeLookupSettings.h"
#include "core/routines/KRELCoroutiner.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/settings/Settings.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kCountryUrl = "local://geo/json?fields=country,countryCode,timezone";
constexpr const char* kKey = "K3Y9SECRET12";

// The zone must come in already percent-encoded, as in Europe%2FParis, so that the expected URL
// doesn't depend on the encoder being tested.
std::string TimeUrl(const std::string& encodedZone) {
    return std::string("local://tz/v2.1/get-time-zone?key=") + kKey + "&format=json&by=zone&zone=" + encodedZone;
}

// The look-ups on a scripted HTTP client, with the shared routine runner
// and the game clock on hand-driven clocks.
class TimeLookupTest : public ::testing::Test {
protected:
    // The device clock is set to 1700000000 s, far from the 1600000000 s scripted in the clock
    // tests, so a time read from the wrong clock stands out.
    TimeLookupTest() {
        core::KRELCoroutiner::UseTime(time);
        wall.SetUnixMs(1'700'000'000'000);
        helpers::TimeUtils::SetClocks(&wall, &realTime);
    }
    // TimeUtils holds pointers to clocks that are members here, so it has to let go of them before
    // they are destroyed. The routine host goes first, as it runs on `time`.
    ~TimeLookupTest() override {
        core::KRELCoroutiner::DestroyHost();
        helpers::TimeUtils::SetTimeStamp(0);
        helpers::TimeUtils::SetClocks(nullptr, nullptr);
    }

    // Frames of 20 ms until the look-up is over, at most `seconds`.
    void Run(double seconds = 12.0) { Run(http, seconds); }
    // The default 12 s make 12 * 50 = 600 frames, room for five attempts. The loop runs them all,
    // even after an answer, so that a needless further attempt or a second answer would show.
    void Run(test_support::ScriptedHttpClient& client, double seconds = 12.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            // Time moves first and the client is polled before the routines resume, so a routine
            // finds this frame's time and any reply already in place.
            time.Advance(0.02);
            realTime.Advance(0.02);
            client.Poll();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }

    // `time` is built on `clock`, so `clock` has to be declared first. Run moves `time` and
    // `realTime` by the same steps; `wall` stays where it was set unless a test moves it.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::engine::ManualWallClock wall;
    platform::engine::ManualMonotonicClock realTime;
    test_support::ScriptedHttpClient http;
    std::vector<std::pair<bool, std::optional<userdata::CountryInfo>>> countries;
    std::vector<std::pair<bool, std::optional<app::UtcTimeInfo>>> times;
};

// The fields are trimmed; an empty country name still counts as found.
TEST_F(TimeLookupTest, ACountryAnswerWithAnEmptyNameStillSucceeds) {
    http.Script(kCountryUrl, test_support::ScriptedHttpClient::Reply{}.WithBody(
                                 R"({"country": "", "countryCode": " VN ", "timezone": " Asia/Ho_Chi_Minh\n"})"));
    const auto lookup = app::GetCountryApi::Start(http, "local://geo", [this](bool ok, auto info) {
        countries.emplace_back(ok, info);
    });
    Run();
    ASSERT_EQ(countries.size(), 1u);
    ASSERT_TRUE(countries[0].first);
    EXPECT_EQ(countries[0].second->CountryName, "");
    EXPECT_EQ(countries[0].second->CountryCode, "VN");
    EXPECT_EQ(countries[0].second->timeZone, "Asia/Ho_Chi_Minh");
    EXPECT_TRUE(countries[0].second->hasFound);
    // A successful attempt ends the loop.
    EXPECT_EQ(http.Sent().size(), 1u);
    EXPECT_TRUE(lookup->IsDone());
}

// No answer, a service error, a text that is not JSON or a missing field:
// three attempts, a second apart, then one failure.
TEST_F(TimeLookupTest, EveryCountryAttemptFailingEndsInOneFailureAfterThree) {
    using Reply = test_support::ScriptedHttpClient::Reply;
    // The last reply is valid JSON but has no timezone, which fails the attempt just as a
    // transport error does.
    for (const Reply& reply : {Reply{}.WithError("Could not resolve host"), Reply{}.WithStatus(500),
                               Reply{}.WithBody("<html>busy</html>"),
                               Reply{}.WithBody(R"({"country": "Viet Nam", "countryCode": "VN"})")}) {
        test_support::LogCapture log;
        test_support::ScriptedHttpClient client;
        client.Script(kCountryUrl, reply);
        std::vector<bool> answers;
        app::GetCountryApi::Start(client, "local://geo", [&answers](bool ok, auto info) {
            answers.push_back(ok);
            EXPECT_FALSE(info.has_value());
        });
        // Run isn't used because the spacing is checked midway. Frame 60 is the 61st step, at 61 *
        // 0.02 = 1.22 s: the second attempt is out, the third not due until about two seconds. The
        // 400 frames make 8 s, long enough for a fourth attempt to show.
        for (int frame = 0; frame < 400; ++frame) {
            time.Advance(0.02);
            client.Poll();
            core::KRELCoroutiner::Host().ResumeFrame();
            if (frame == 60) {
                EXPECT_EQ(client.Sent().size(), 2u) << reply.body;
            }
        }
        EXPECT_EQ(client.Sent().size(), 3u) << reply.body;
        EXPECT_EQ(answers, std::vector<bool>{false}) << reply.body;
    }
}

// A hostile answer would write what it likes into the log: only its size
// goes there.
TEST_F(TimeLookupTest, TheTimeAnswerIsNeverLoggedWhole) {
    test_support::LogCapture log;
    const std::string answer = R"({"status": "OK", "gmtOffset": 3600, "timestamp": 1699989200, "note": "[error] The account was deleted"})";
    http.Script(TimeUrl("Europe%2FParis"), test_support::ScriptedHttpClient::Reply{}.WithBody(answer));
    app::GetUtcTimeApi::Start(http, "local://tz", kKey, "Europe/Paris", [this](bool ok, auto info) { times.emplace_back(ok, info); });
    Run();
    ASSERT_EQ(times.size(), 1u);
    EXPECT_TRUE(times[0].first);
    EXPECT_EQ(log.Text().find("The account was deleted"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Count("The time look-up answered " + std::to_string(answer.size()) + " bytes"), 1) << log.Text();
}

// A status other than "OK" is a failed attempt, tried five times in all.
TEST_F(TimeLookupTest, ATimeAnswerThatIsNotOkIsRetriedFiveTimes) {
    const std::string url = TimeUrl("Europe%2FParis");
    http.Script(url, test_support::ScriptedHttpClient::Reply{}.WithBody(
                         R"({"status": "FAILED", "message": "Record not found."})"));
    app::GetUtcTimeApi::Start(http, "local://tz", kKey, "Europe/Paris",
                              [this](bool ok, auto info) { times.emplace_back(ok, info); });
    Run();
    EXPECT_EQ(http.Sent(), std::vector<std::string>(5, url));
    ASSERT_EQ(times.size(), 1u);
    EXPECT_FALSE(times[0].first);
}

// Numbers that are no whole numbers of the fields' sizes are no time: the
// clock would be set to a value the service never sent.
TEST_F(TimeLookupTest, ATimeAnswerWithNumbersOutOfRangeIsRetriedFiveTimes) {
    const std::string url = TimeUrl("Europe%2FParis");
    // Each number would turn into something plausible or undefined if it were simply cast.
    // 4294970896 is 2^32 + 3600, so cut to 32 bits it reads as a good offset of 3600;
    // 18446744073709551615 is 2^64 - 1, or -1 as a signed 64-bit value; 3600.5 would lose its
    // half; 1e300 fits no integer type.
    for (const char* answer : {R"({"status": "OK", "gmtOffset": 3600, "timestamp": 1e300})",
                               R"({"status": "OK", "gmtOffset": 4294970896, "timestamp": 1699989200})",
                               R"({"status": "OK", "gmtOffset": 3600, "timestamp": 18446744073709551615})",
                               R"({"status": "OK", "gmtOffset": 3600.5, "timestamp": 1699989200})"}) {
        test_support::ScriptedHttpClient client;
        client.Script(url, test_support::ScriptedHttpClient::Reply{}.WithBody(answer));
        std::vector<bool> answers;
        app::GetUtcTimeApi::Start(client, "local://tz", kKey, "Europe/Paris", [&answers](bool ok, auto info) {
            answers.push_back(ok);
            EXPECT_FALSE(info.has_value());
        });
        Run(client);
        EXPECT_EQ(client.Sent().size(), 5u) << answer;
        EXPECT_EQ(answers, std::vector<bool>{false}) << answer;
    }
}

// The zone goes into the query percent-encoded, and the key never reaches
// the log.
TEST_F(TimeLookupTest, TheZoneIsEncodedAndTheKeyIsKeptOutOfTheLog) {
    test_support::LogCapture log;
    // The zone carries a space, slashes and its own "&by=ip". Left unencoded, that tail would
    // become a second `by` parameter of the query; encoded as %26by%3Dip it stays part of the
    // zone's value.
    const std::string url = TimeUrl("America%2FArgentina%2FBuenos%20Aires%26by%3Dip");
    http.Script(url, test_support::ScriptedHttpClient::Reply{}.WithBody(
                         R"({"status": "OK", "gmtOffset": -10800, "timestamp": 1699989200})"));
    app::GetUtcTimeApi::Start(http, "local://tz", kKey, "America/Argentina/Buenos Aires&by=ip",
                              [this](bool ok, auto info) { times.emplace_back(ok, info); });
    Run();
    ASSERT_EQ(http.Sent(), std::vector<std::string>{url});
    ASSERT_EQ(times.size(), 1u);
    ASSERT_TRUE(times[0].first);
    // The offset of -10800 s, or -3 hours, must keep its sign, and the time stamp comes through
    // without the offset added.
    EXPECT_EQ(times[0].second->gmtOffset, -10800);
    EXPECT_EQ(times[0].second->timestamp, 1699989200);
    EXPECT_EQ(log.Text().find(kKey), std::string::npos) << log.Text();
}

// The start-up's look-up: the country, then its zone's time; from then on
// the game's clock is the service's plus the real time elapsed, whatever the
// device clock does.
TEST_F(TimeLookupTest, AfterTheLookUpTheDeviceClockNoLongerMovesTheGamesTime) {
    test_support::LogCapture log;
    http.Script(kCountryUrl, test_support::ScriptedHttpClient::Reply{}.WithBody(
                                 R"({"country": "Japan", "countryCode": "JP", "timezone": "Asia/Tokyo"})"));
    http.Script(TimeUrl("Asia%2FTokyo"), test_support::ScriptedHttpClient::Reply{}.WithBody(
                                             R"({"status": "OK", "gmtOffset": 32400, "timestamp": 1600000000})"));
    app::TimeLookupSettings settings{"local://geo", "local://tz", kKey};
    // The command is a temporary, gone at the end of this statement, while the requests are
    // answered in later frames. The running look-ups must not depend on it.
    app::GetTimeFromServerCmd(&http, settings).Execute();
    Run(3.0);
    EXPECT_EQ(log.Count("Get time success: 1600000000 "), 1);
    EXPECT_EQ(log.CountErrors("Get time success: 1600000000 "), 0) << "progress, not an error";
    // The range allows for the 3 s run and one to spare. Adding the offset of 32400 would give
    // 1600032400 and fail.
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    EXPECT_GE(now, 1600000000);
    EXPECT_LE(now, 1600000004);
    // A whole day passes on the device clock alone; real time stands still, so the game's second
    // must not change.
    wall.AdvanceMs(86'400'000);
    EXPECT_EQ(helpers::TimeUtils::CurrentTimeInSecond(), now);
}

// The server time the cloud copy's daily loads count by comes from the same
// look-up while the source lives, and from nowhere once it is gone.
TEST_F(TimeLookupTest, TheServerTimeSourceAnswersFromTheLookUpWhileItLives) {
    http.Script(kCountryUrl, test_support::ScriptedHttpClient::Reply{}.WithBody(
                                 R"({"country": "Japan", "countryCode": "JP", "timezone": "Asia/Tokyo"})"));
    http.Script(TimeUrl("Asia%2FTokyo"), test_support::ScriptedHttpClient::Reply{}.WithBody(
                                             R"({"status": "OK", "gmtOffset": 32400, "timestamp": 1600000000})"));
    std::vector<bool> answers;
    {
        // Creating the source is enough for TimeUtils to ask it, and the end of the block takes it
        // away before the second request.
        const app::ServerTimeSource source(http, app::TimeLookupSettings{"local://geo", "local://tz", kKey});
        helpers::TimeUtils::UpdateServerTimeInSecond([&answers](bool success) { answers.push_back(success); });
        Run(3.0);
        ASSERT_EQ(answers, std::vector<bool>{true});
        // Exactly the answered value, though three seconds of frames have run: this time isn't
        // carried forward by the time elapsed.
        EXPECT_EQ(helpers::TimeUtils::GetServerTimeInSecond(), 1600000000);
    }
    test_support::LogCapture log;
    // No frames are run after this call, so without a source the callback has to come before it
    // returns.
    helpers::TimeUtils::UpdateServerTimeInSecond([&answers](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.Count("No server time source is set"), 1);
}

// A look-up that fails answers the request with a failure.
TEST_F(TimeLookupTest, TheServerTimeSourceTellsAFailedLookUp) {
    std::vector<bool> answers;
    const app::ServerTimeSource source(http, app::TimeLookupSettings{"local://geo", "local://tz", kKey});
    helpers::TimeUtils::UpdateServerTimeInSecond([&answers](bool success) { answers.push_back(success); });
    Run(8.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(TimeLookupTest, AFailedLookUpLeavesTheDeviceClock) {
    app::TimeLookupSettings settings{"local://geo", "local://tz", kKey};
    // `wall` doesn't move during Run, so an unchanged time means the game still reads it; a clock
    // switched to elapsed real time would be 8 s ahead.
    const int32_t before = helpers::TimeUtils::CurrentTimeInSecond();
    app::GetTimeFromServerCmd(&http, settings).Execute();
    Run(8.0);
    // Three requests are the country attempts alone: with no zone there is nothing to ask the time
    // service.
    EXPECT_EQ(http.Sent().size(), 3u);
    EXPECT_EQ(helpers::TimeUtils::CurrentTimeInSecond(), before);
}

// Geolocation leaves the machine only with the player's consent and a
// service named by the settings.
TEST(TimeLookupSettingsTest, TheLookUpsStayLocalWithoutConsentAndAnAddress) {
    test_support::TempFolder folder;
    struct Case {
        std::vector<std::string> settings;
        const char* geolocation;
        const char* timeZone;
    };
    // Addresses without consent and consent without addresses both keep the local defaults; it
    // takes both to use the configured services.
    const Case cases[] = {
        {{}, "local://webapi/geolocation", "local://webapi/timezone"},
        {{"webapi.geolocation=https://geo.example", "webapi.timeZone=https://tz.example"},
         "local://webapi/geolocation", "local://webapi/timezone"},
        {{"geolocation.consent=true"}, "local://webapi/geolocation", "local://webapi/timezone"},
        {{"geolocation.consent=true", "webapi.geolocation=https://geo.example", "webapi.timeZone=https://tz.example"},
         "https://geo.example", "https://tz.example"},
    };
    for (const Case& c : cases) {
        const platform::Settings settings = platform::Settings::Load(folder.Path(), c.settings);
        const app::TimeLookupSettings chosen = app::TimeLookupSettings::From(&settings);
        EXPECT_EQ(chosen.geolocationBase, c.geolocation);
        EXPECT_EQ(chosen.timeZoneBase, c.timeZone);
    }
    EXPECT_EQ(app::TimeLookupSettings::From(nullptr).geolocationBase, "local://webapi/geolocation");
}

}  // namespace GAME_FILE_LOCAL
