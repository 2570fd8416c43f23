/*
 * Checks that a rewarded video show gives its caller one answer, however the network behind it
 * behaves. A show goes from the controller through an ads service to a mediation; the notices come
 * back the same way and end in the handler given to the show. One mediation here is scripted by
 * hand, for stray and late notices, and the other is the local one that plays outcomes itself. The
 * controller is started before a show is asked for, and the handlers collect into a vector, so a
 * missing, doubled or misplaced answer is visible.
 */
#include "features/online/AdController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ApplicationHandler.h"
#include "platform/Error.h"
#include "platform/ads/AdsMediation.h"

namespace features {
namespace GAME_FILE_LOCAL {

// A network whose availability the test sets; a show only records its
// placement, and the test raises the network's notices itself, as often and
// as late as it likes.
class ScriptedMediation final : public platform::ads::AdsMediation {
public:
    // Keeps the keys in a list, not just the last one, so that a second initialisation would fail
    // the comparison with a single key.
    void Init(std::string_view appKey, platform::ads::AdUnit) override { keys.emplace_back(appKey); }
    void ValidateIntegration() override {}
    void OnApplicationPause(bool) override {}
    bool IsRewardedVideoAvailable() override { return available; }
    void ShowRewardedVideo(std::string_view placement) override { placements.emplace_back(placement); }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}

    bool available = true;
    std::vector<std::string> keys;
    std::vector<std::string> placements;
};

enum class Notice { Opened, Started, Ended, Rewarded, Closed, ShowFailed };

// Stands in for the network's callback, and runs it within the call, so results can be checked
// straight after. The handlers are called without a look at whether they are set: raise a notice
// only once the controller is started.
void Raise(platform::ads::AdsMediation& network, Notice notice) {
    const platform::ads::AdEvents& events = network.Events();
    switch (notice) {
        case Notice::Opened: events.rewardedVideoOpened(); break;
        case Notice::Started: events.rewardedVideoStarted(); break;
        case Notice::Ended: events.rewardedVideoEnded(); break;
        case Notice::Rewarded: events.rewardedVideoRewarded("GeneralPlacement", "Reward", 1); break;
        case Notice::Closed: events.rewardedVideoClosed(); break;
        case Notice::ShowFailed: events.rewardedVideoShowFailed(520, "failed"); break;
    }
}

TEST(AdControllerTest, EachShowAnswersOnceWhateverTheNetworkDoes) {
    using N = Notice;
    using R = RewardVideoResult;
    struct Case {
        const char* what;
        bool available;
        std::vector<Notice> notices;  // what the network reports after the show, in order
        // Empty means that no answer has come yet, which differs from Failed.
        std::vector<RewardVideoResult> results;
    };
    // The first notice that settles a show decides it, and later ones find nobody waiting. Opened,
    // Closed, Rewarded gives Failed at the close, and the late reward adds no second entry;
    // Rewarded, ShowFailed, Closed stays at the one Success. Opened, Started and Ended settle
    // nothing by themselves.
    const std::vector<Case> cases = {
        {"watched to its reward", true, {N::Opened, N::Started, N::Ended, N::Rewarded, N::Closed}, {R::Success}},
        {"the show failed", true, {N::ShowFailed}, {R::Failed}},
        {"no video", false, {}, {R::Failed}},
        {"closed without the reward", true, {N::Opened, N::Started, N::Closed}, {R::Failed}},
        {"closed without the reward, then a late reward", true, {N::Opened, N::Closed, N::Rewarded}, {R::Failed}},
        {"rewarded, then a stray failure", true, {N::Rewarded, N::ShowFailed, N::Closed}, {R::Success}},
        {"still playing", true, {N::Opened, N::Started}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mediation = std::make_shared<ScriptedMediation>();
        mediation->available = c.available;
        // The stub stands second and never has a video. With the network empty too, the caller
        // must still hear a single Failed, not one from each service.
        AdController controller({std::make_shared<IronSourceAdsService>(mediation, "key"), std::make_shared<StubAdsService>("app", "placement")},
                                "key");
        controller.Start();
        EXPECT_EQ(mediation->keys, std::vector<std::string>{"key"}) << "the rewarded unit starts with the key";
        EXPECT_EQ(controller.IsVideoRewardAlready(), c.available);
        std::vector<R> results;
        controller.ShowVideoReward([&results](R result) { results.push_back(result); });
        if (c.available) {
            // Has to hold before notices are raised, as they would otherwise belong to no show.
            // The failed assertion leaves the whole test, so later rows do not run either.
            ASSERT_EQ(mediation->placements, std::vector<std::string>{"GeneralPlacement"});
            for (const Notice notice : c.notices) Raise(*mediation, notice);
        } else {
            EXPECT_TRUE(mediation->placements.empty()) << "nothing to show";
        }
        EXPECT_EQ(results, c.results);
    }
}

// A second show while the first still waits gives the first up: its
// handler hears Failed, and the next reward belongs to the second only.
TEST(AdControllerTest, ANewShowEndsTheOneStillWaiting) {
    const auto mediation = std::make_shared<ScriptedMediation>();
    AdController controller({std::make_shared<IronSourceAdsService>(mediation, "key")}, "key");
    controller.Start();
    std::vector<std::pair<int, RewardVideoResult>> results;
    controller.ShowVideoReward([&results](RewardVideoResult result) { results.emplace_back(1, result); });
    // The first show is already on screen when the second is asked for, so this is a show under
    // way and not merely a queued one.
    Raise(*mediation, Notice::Opened);
    controller.ShowVideoReward([&results](RewardVideoResult result) { results.emplace_back(2, result); });
    Raise(*mediation, Notice::Rewarded);
    // The second reward has no show left to answer. Were the handler kept after its first call, a
    // third entry would appear here.
    Raise(*mediation, Notice::Rewarded);
    const std::vector<std::pair<int, RewardVideoResult>> expected = {{1, RewardVideoResult::Failed}, {2, RewardVideoResult::Success}};
    EXPECT_EQ(results, expected);
}

// The machine's network over its script: each show plays the next outcome,
// the reward once the script is spent; not ready, nothing plays.
TEST(AdControllerTest, TheLocalNetworkPlaysItsScript) {
    using platform::ads::LocalAdsMediation;
    using O = platform::ads::LocalShowOutcome;
    using R = RewardVideoResult;
    struct Case {
        const char* what;
        bool ready;
        std::vector<O> script;
        std::vector<R> results;  // of three shows
    };
    // A script is used up one outcome at a time. With closed and failed in it, shows one and two
    // answer Failed and the third, past its end, Success. In the last row readiness is asked
    // before the script, so its Rewarded never plays.
    const std::vector<Case> cases = {
        {"no script: every show rewarded", true, {}, {R::Success, R::Success, R::Success}},
        {"closed, then failed, then the reward", true, {O::ClosedWithoutReward, O::ShowFailed}, {R::Failed, R::Failed, R::Success}},
        {"not ready", false, {O::Rewarded}, {R::Failed, R::Failed, R::Failed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto network = std::make_shared<LocalAdsMediation>([&c] { return c.ready; }, c.script);
        AdController controller({std::make_shared<IronSourceAdsService>(network, "key")}, "key");
        controller.Start();
        std::vector<R> results;
        // No notices are raised by the test: without a presenter the local network runs each show
        // to its end inside the call, so three shows in a row do not cut one another off.
        for (int show = 0; show < 3; ++show) controller.ShowVideoReward([&results](R result) { results.push_back(result); });
        EXPECT_EQ(results, c.results);
    }
}

// The network hears the application go to the background and come back;
// once the controller and its network are gone the notices reach nothing.
TEST(AdControllerTest, TheNetworkHearsTheApplicationPauseAndResume) {
    // Declared outside the block so that it outlives controller and network, which lets the calls
    // after the block reach a handler whose listeners are gone.
    core::ApplicationHandler application;
    {
        const auto network = std::make_shared<platform::ads::LocalAdsMediation>(
            [] { return true; }, std::vector<platform::ads::LocalShowOutcome>{});
        AdController controller({std::make_shared<IronSourceAdsService>(network, "key")}, "key");
        controller.Start();
        EXPECT_FALSE(network->IsPaused());
        application.OnPause();
        EXPECT_TRUE(network->IsPaused());
        application.OnResume();
        EXPECT_FALSE(network->IsPaused());
    }
    // There is no value left to compare. The check is that both calls return without touching the
    // destroyed network, which depends on the listeners being taken off when their owners go.
    application.OnPause();
    application.OnResume();
}

// Windowed, the card is on screen until the presenter says it is done:
// nothing is ready meanwhile and the reward comes only then.
TEST(AdControllerTest, ALocalShowWaitsForItsCard) {
    // Declared before the network, whose presenter writes to it by reference, so it is destroyed
    // after the network.
    std::function<void()> cardDone;
    const auto network = std::make_shared<platform::ads::LocalAdsMediation>(
        [] { return true; }, std::vector<platform::ads::LocalShowOutcome>{},
        [&cardDone](std::function<void()> done) { cardDone = std::move(done); });
    AdController controller({std::make_shared<IronSourceAdsService>(network, "key")}, "key");
    controller.Start();
    std::vector<RewardVideoResult> results;
    controller.ShowVideoReward([&results](RewardVideoResult result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(network->IsRewardedVideoAvailable()) << "one advertisement at a time";
    // Calling an empty std::function throws std::bad_function_call, so the test stops here if the
    // presenter was not given its callback.
    ASSERT_TRUE(cardDone);
    // Plays the presenter's part at the end of the card: the reward reaches the handler within
    // this call, and the network is free for another show once it returns.
    cardDone();
    EXPECT_EQ(results, std::vector<RewardVideoResult>{RewardVideoResult::Success});
    EXPECT_TRUE(network->IsRewardedVideoAvailable());
}

TEST(AdControllerTest, TheLocalScriptReadsItsWords) {
    using platform::ads::LocalAdsMediation;
    using O = platform::ads::LocalShowOutcome;
    EXPECT_EQ(LocalAdsMediation::ParseScript(""), std::vector<O>{});
    EXPECT_EQ(LocalAdsMediation::ParseScript(" rewarded , closed,failed "),
              (std::vector<O>{O::Rewarded, O::ClosedWithoutReward, O::ShowFailed}));
    // A gap between commas or after the last one counts as a word that is not known. The whole
    // script is refused then, rather than played with the bad entry left out.
    for (const char* bad : {"rewarded,,closed", "watched", "rewarded,"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LocalAdsMediation::ParseScript(bad), platform::Error);
    }
}

TEST(AdControllerTest, TheStubNeverHasAVideoAndAnswersAtOnce) {
    StubAdsService stub("app", "placement");
    stub.Initialize();
    stub.RequestRewardVideo();
    EXPECT_FALSE(stub.IsRewardVideoAlready());
    std::vector<RewardVideoResult> results;
    // The handler runs inside the call, so a caller must have its own state ready before it asks
    // for a show.
    stub.ShowRewardVideo([&results](RewardVideoResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<RewardVideoResult>{RewardVideoResult::Failed}) << "before the show returns";

    AdController onlyStub({std::make_shared<StubAdsService>("app", "placement")});
    onlyStub.Start();
    EXPECT_FALSE(onlyStub.IsVideoRewardAlready());
}

TEST(AdControllerTest, TheHitRateStaysBetweenZeroAndOne) {
    AdController controller({});
    EXPECT_FLOAT_EQ(controller.HitRate(), 0.3f);
    // Values outside the range are moved to the nearer end and not refused: -1 gives 0 and 7 gives
    // 1. The same controller is used throughout, so each value replaces the one before.
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}}) {
        controller.AdjustIronSourceVideoRewardHitRate(given);
        EXPECT_FLOAT_EQ(controller.HitRate(), kept) << given;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
