#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "features/online/CountryDetection.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/settings/Settings.h"
#include "support/core/LogCapture.h"
#include "support/http/SequenceHttpClient.h"
#include "support/platform/TempFolder.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace GAME_FILE_LOCAL {

using Reply = test_support::SequenceHttpClient::Reply;

constexpr const char* kBase = "local://geo";
constexpr const char* kUrl = "local://geo/json?fields=country,countryCode";

// The detection on a scripted client, with the shared routine runner on a
// hand-driven clock and one account record.
class CountryDetectionTest : public ::testing::Test {
protected:
    CountryDetectionTest() { core::KRELCoroutiner::UseTime(time); }
    ~CountryDetectionTest() override { core::KRELCoroutiner::DestroyHost(); }

    void Start() {
        features::CountryDetection::Start(http, kBase, [this] { return &record; });
    }
    // Frames of 20 ms.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            time.Advance(0.02);
            http->Poll();
            core::KRELCoroutiner::Host().ResumeFrame();
        }
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<test_support::SequenceHttpClient> http = std::make_shared<test_support::SequenceHttpClient>();
    userdata::InterstitialData record;
};

// Failures of every kind are logged and asked again every 3 s; the first
// answer that reads is stored trimmed and ends the polling.
TEST_F(CountryDetectionTest, ItAsksEveryThreeSecondsUntilACodeIsStoredTrimmed) {
    test_support::LogCapture log;
    http->Script(Reply{.error = "Could not resolve host"});
    http->Script(Reply{.status = 503});
    http->Script(Reply{.text = "<html>busy</html>"});
    http->Script(Reply{.text = R"({"country": " Viet Nam ", "countryCode": " VN\n"})"});
    Start();
    Run(0.1);
    EXPECT_EQ(http->Sent().size(), 1u) << "the first look-up goes out at once";
    Run(2.8);
    EXPECT_EQ(http->Sent().size(), 1u);
    Run(12);
    ASSERT_EQ(http->Sent().size(), 4u);
    for (const auto& request : http->Sent()) EXPECT_EQ(request.url, kUrl);
    EXPECT_EQ(record.country, "Viet Nam");
    EXPECT_EQ(record.countryCode, "VN");
    EXPECT_EQ(log.Errors().size(), 3u) << log.Text();
    EXPECT_EQ(log.Count("Got countryCode, break the loop"), 1) << log.Text();
    EXPECT_EQ(log.Text().find("Viet Nam"), std::string::npos) << "where the player is stays out of the log";
}

// An answer without a code keeps the country it did read, and the polling
// goes on until a code comes.
TEST_F(CountryDetectionTest, AnAnswerWithoutACodeKeepsItsCountryAndThePollingGoesOn) {
    http->Script(Reply{.text = R"({"country": "Chile"})"});
    http->Script(Reply{.text = R"({"country": "Chile", "countryCode": "CL"})"});
    Start();
    Run(1);
    EXPECT_EQ(record.country, "Chile");
    EXPECT_EQ(record.countryCode, "");
    Run(4);
    EXPECT_EQ(record.countryCode, "CL");
    Run(10);
    EXPECT_EQ(http->Sent().size(), 2u);
}

// A code found on an earlier run ends the detection before any look-up;
// a scene change stops the polling while none is found.
TEST_F(CountryDetectionTest, AStoredCodeAsksNothingAndASceneChangeStopsThePolling) {
    record.countryCode = "US";
    Start();
    Run(10);
    EXPECT_TRUE(http->Sent().empty());

    record.countryCode.clear();
    Start();
    Run(3.5);
    EXPECT_EQ(http->Sent().size(), 2u);
    core::KRELCoroutiner::StopAllCoroutine();
    Run(10);
    EXPECT_EQ(http->Sent().size(), 2u);
}

// Nothing is asked without the player's consent and a service named.
TEST_F(CountryDetectionTest, TheServiceIsAskedOnlyWithConsentAndAnAddress) {
    test_support::TempFolder folder;
    struct Case {
        std::vector<std::string> settings;
        const char* base;
    };
    const Case cases[] = {
        {{}, ""},
        {{"webapi.geolocation=https://geo.example"}, ""},
        {{"geolocation.consent=true"}, ""},
        {{"geolocation.consent=false", "webapi.geolocation=https://geo.example"}, ""},
        {{"geolocation.consent=true", "webapi.geolocation=https://geo.example"}, "https://geo.example"},
    };
    for (const Case& c : cases) {
        const platform::Settings settings = platform::Settings::Load(folder.Path(), c.settings);
        EXPECT_EQ(features::CountryDetection::ServiceBase(&settings), c.base) << testing::PrintToString(c.settings);
    }
    EXPECT_EQ(features::CountryDetection::ServiceBase(nullptr), "");

    features::CountryDetection::Start(http, "", [this] { return &record; });
    Run(10);
    EXPECT_TRUE(http->Sent().empty());
}

}  // namespace GAME_FILE_LOCAL
