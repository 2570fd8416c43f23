#include "features/online/AdController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsMediation.h"

namespace features {
namespace GAME_FILE_LOCAL {

// A network whose availability the test sets and whose shows it answers,
// as often and as late as it likes.
class ScriptedMediation final : public platform::ads::AdsMediation {
public:
    bool IsRewardedVideoAvailable() override { return available; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool rewarded)> onEnd) override {
        placements.emplace_back(placement);
        pending = std::move(onEnd);
    }

    bool available = true;
    std::vector<std::string> placements;
    std::function<void(bool)> pending;
};

TEST(AdControllerTest, EachShowAnswersOnceWhateverTheNetworkDoes) {
    struct Case {
        const char* what;
        bool available;
        std::vector<bool> networkAnswers;  // what the network reports, in order
        std::vector<RewardVideoResult> results;
    };
    using R = RewardVideoResult;
    const std::vector<Case> cases = {
        {"watched to its reward", true, {true}, {R::Success}},
        {"the show failed", true, {false}, {R::Failed}},
        {"no video", false, {}, {R::Failed}},
        {"closed without the reward, then a late reward", true, {false, true}, {R::Failed}},
        {"rewarded, then a stray failure", true, {true, false}, {R::Success}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mediation = std::make_shared<ScriptedMediation>();
        mediation->available = c.available;
        AdController controller({std::make_shared<IronSourceAdsService>(mediation), std::make_shared<StubAdsService>("app", "placement")});
        controller.Start();
        EXPECT_EQ(controller.IsVideoRewardAlready(), c.available);
        std::vector<R> results;
        controller.ShowVideoReward([&results](R result) { results.push_back(result); });
        if (c.available) {
            ASSERT_EQ(mediation->placements, std::vector<std::string>{"GeneralPlacement"});
            for (const bool answer : c.networkAnswers) mediation->pending(answer);
        } else {
            EXPECT_TRUE(mediation->placements.empty()) << "nothing to show";
        }
        EXPECT_EQ(results, c.results);
    }
}

TEST(AdControllerTest, TheStubNeverHasAVideoAndAnswersAtOnce) {
    StubAdsService stub("app", "placement");
    stub.Initialize();
    stub.RequestRewardVideo();
    EXPECT_FALSE(stub.IsRewardVideoAlready());
    std::vector<RewardVideoResult> results;
    stub.ShowRewardVideo([&results](RewardVideoResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<RewardVideoResult>{RewardVideoResult::Failed}) << "before the show returns";

    AdController onlyStub({std::make_shared<StubAdsService>("app", "placement")});
    onlyStub.Start();
    EXPECT_FALSE(onlyStub.IsVideoRewardAlready());
}

TEST(AdControllerTest, TheHitRateStaysBetweenZeroAndOne) {
    AdController controller({});
    EXPECT_FLOAT_EQ(controller.HitRate(), 0.3f);
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}}) {
        controller.AdjustIronSourceVideoRewardHitRate(given);
        EXPECT_FLOAT_EQ(controller.HitRate(), kept) << given;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
