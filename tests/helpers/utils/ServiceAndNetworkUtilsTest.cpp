/*
 * Checks replacing a registered service and the connectivity check, with no real network involved.
 * The connectivity tests answer requests from a local handler and move time by hand:
 * CheckInternetConnection starts a routine, Tick lets the transfer and then the routine advance,
 * and the callback stores the answer. The service registry, the coroutine host and the configured
 * probe are shared between tests, so each test or fixture puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "helpers/utils/NetworkUtils.h"
#include "helpers/utils/ServiceUtils.h"
#include "support/core/LogCapture.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/http/RoutingHttpClient.h"

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

struct ScoreKeeper {
    int score = 0;
};

TEST(CheckAndSetNewService, ReplacesTheRegisteredInstance) {
    // The registry outlives a single test, so an instance left there would turn the first
    // registration into a replacement.
    core::Service::Unset<ScoreKeeper>();
    auto first = std::make_shared<ScoreKeeper>();
    first->score = 1;
    CheckAndSetNewService(first);
    EXPECT_EQ(core::Service::Get<ScoreKeeper>(), first);

    auto second = std::make_shared<ScoreKeeper>();
    test_support::LogCapture capture;
    CheckAndSetNewService(second);
    EXPECT_NE(capture.Text().find("Replacing the registered service"), std::string::npos);
    EXPECT_EQ(core::Service::Get<ScoreKeeper>(), second);

    // A null instance is refused before the registry is touched, so the second keeper is still in
    // place afterwards.
    EXPECT_THROW(CheckAndSetNewService(std::shared_ptr<ScoreKeeper>()), core::NullReferenceError);
    EXPECT_EQ(core::Service::Get<ScoreKeeper>(), second);
    core::Service::Unset<ScoreKeeper>();
}

// Drives routines and transfers tick by tick, as the loop does.
class ConnectivityCheck : public testing::Test {
protected:
    void SetUp() override {
        core::KRELCoroutiner::UseTime(time_);
        client_.Handle("probe", [this](const platform::http::HttpRequest& request) {
            asked_.push_back(request.url);
            return platform::http::RoutingHttpClient::LocalReply{status_, "ok", ""};
        });
        SetConnectivityProbe(&client_, "local://probe/ping");
    }
    // The probe and the routines refer to client_ and time_, so both are let go before the
    // fixture's members are destroyed.
    void TearDown() override {
        SetConnectivityProbe(nullptr, "");
        core::KRELCoroutiner::DestroyHost();
    }

    // The client is polled before the routines resume, so a reply that arrives in this tick can be
    // seen by the waiting routine in the same tick.
    void Tick() {
        time_.Advance(0.02);
        client_.Poll();
        core::KRELCoroutiner::Host().ResumeFrame();
    }

    // Must stay above time_, which is constructed from it; members are initialised in the order of
    // their declaration.
    platform::engine::ManualMonotonicClock realClock_;
    platform::engine::ManualTimeSource time_{realClock_};
    platform::http::RoutingHttpClient client_{platform::http::HttpSettings{}, nullptr};
    std::vector<std::string> asked_;
    int status_ = 200;
};

TEST_F(ConnectivityCheck, AnswersTrueWhenTheProbeSucceeds) {
    std::optional<bool> answer;
    CheckInternetConnection([&](bool online) { answer = online; }, "local://probe/ping");
    EXPECT_FALSE(answer.has_value());  // the answer comes from the routine, later
    // The limit of three ticks turns an answer that never comes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 3 && !answer; ++i) Tick();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(asked_, std::vector<std::string>{"local://probe/ping"});
}

TEST_F(ConnectivityCheck, AnswersFalseWhenTheProbeFails) {
    status_ = 503;
    std::optional<bool> answer;
    CheckInternetConnection([&](bool online) { answer = online; }, "local://probe/ping");
    for (int i = 0; i < 3 && !answer; ++i) Tick();
    EXPECT_EQ(answer, false);
}

TEST_F(ConnectivityCheck, ProbesOnlyTheConfiguredAddress) {
    std::optional<bool> answer;
    test_support::LogCapture capture;
    // The address passed in differs from the configured one. It must be neither requested nor
    // written to the log, yet the check still answers from the configured probe.
    CheckInternetConnection([&](bool online) { answer = online; }, "https://tracker.example/?id=device");
    const std::string log = capture.Text();
    for (int i = 0; i < 3 && !answer; ++i) Tick();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(asked_, std::vector<std::string>{"local://probe/ping"});
    EXPECT_NE(log.find("configured probe is used"), std::string::npos);
    EXPECT_EQ(log.find("tracker.example"), std::string::npos);
}

TEST_F(ConnectivityCheck, ASceneClearDropsThePendingAnswer) {
    std::optional<bool> answer;
    CheckInternetConnection([&](bool online) { answer = online; }, "local://probe/ping");
    core::KRELCoroutiner::StopAllCoroutine();
    // As many ticks as the other tests allow for an answer, so a routine that survived the stop
    // would have had time to report.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_FALSE(answer.has_value());
}

TEST_F(ConnectivityCheck, WithoutAProbeTheAnswerIsOffline) {
    SetConnectivityProbe(nullptr, "");
    std::optional<bool> answer;
    test_support::LogCapture capture;
    CheckInternetConnection([&](bool online) { answer = online; }, "local://probe/ping");
    capture.Text();
    // No Tick is needed here: without a probe the callback runs inside the call itself.
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(asked_.empty());
}

}  // namespace
}  // namespace helpers::Utils
