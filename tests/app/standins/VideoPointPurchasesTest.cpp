#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/standins/StandInShop.h"
#include "features/online/AdController.h"
#include "helpers/Reason.h"
#include "platform/ads/AdsMediation.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using platform::ads::LocalShowOutcome;

// Every result of a video shown for a purchase reaches the attribution
// hook, the reward and the failure alike; tickets pay without a video and
// tell it nothing. The analytics hear of the video started and of the
// purchase rewarded, by the video or by a ticket.
TEST(VideoPointPurchasesTest, EveryVideoResultReachesTheAttributionHookAndTheShopsEvents) {
    // Expected twice in a row ahead of shop_show_ad whenever a video is started, and absent when
    // tickets pay.
    const char* watch = "ShopAndIap.ShopAndIapWatchVod";
    struct Case {
        const char* name;
        int tickets;
        std::vector<LocalShowOutcome> script;
        int purchases;
        // One for each video shown, whatever its outcome: the failed show expects 1 just as the
        // rewarded one does, and the ticket case 0.
        size_t attributionEvents;
        std::vector<std::string> shopEvents;
    };
    const Case cases[] = {
        {"rewarded", 0, {LocalShowOutcome::Rewarded}, 1, 1, {watch, watch, "shop_show_ad", "shop_rewarded_ad"}},
        {"closed before the reward", 0, {LocalShowOutcome::ClosedWithoutReward}, 0, 1, {watch, watch, "shop_show_ad"}},
        {"the show failed", 0, {LocalShowOutcome::ShowFailed}, 0, 1, {watch, watch, "shop_show_ad"}},
        {"tickets pay", 2, {}, 1, 0, {"shop_rewarded_ad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::MainCharacterData hero;
        hero.GetVideoPointData().SetupConfig(0, 99999);
        hero.GetVideoPointData().SetCurrentKey(5.0f);
        hero.GetVideoTicketData().SetupConfig(0, 99999);
        hero.GetVideoTicketData().SetCurrentKey(static_cast<float>(c.tickets));
        // The script fixes the outcome of the show; it is empty for the ticket case, where no
        // video is expected.
        const auto network = std::make_shared<platform::ads::LocalAdsMediation>([] { return true; }, c.script);
        const auto controller = std::make_shared<features::AdController>(
            std::vector<std::shared_ptr<features::IAdsService>>{std::make_shared<features::IronSourceAdsService>(network, "key")});
        controller->Start();
        const auto sink = std::make_shared<platform::cloud::RecordingSink>();
        const auto attribution = std::make_shared<services::AppsFlyerController>(sink);
        const auto analytics = std::make_shared<platform::cloud::RecordingSink>();
        const auto metric = std::make_shared<services::Metric>(analytics);
        std::vector<std::string> tooltips;
        // The hero and the tooltips are captured by reference, so they must be declared before
        // this object. The services are captured as shared pointers and stay alive with the
        // getters.
        app::StandInVideoPointPurchases purchases(
            [&hero] { return &hero; }, [&tooltips](std::string text) { tooltips.push_back(std::move(text)); },
            [controller] { return controller; }, [attribution] { return attribution; }, [metric] { return metric; });
        int bought = 0;
        // No frame is stepped between this call and the checks, so a rewarded purchase has to run
        // the callback before the call returns.
        purchases.PurchaseWithVideoPoints(2, helpers::Reason::RefreshDailyQuest, [&bought] { ++bought; });
        EXPECT_EQ(bought, c.purchases);
        // A mismatch here ends the whole test, and the remaining cases do not run.
        ASSERT_EQ(sink->Events().size(), c.attributionEvents);
        // Every outcome sends the same event name without parameters, so the event does not tell a
        // reward from a failure.
        for (const auto& event : sink->Events()) {
            EXPECT_EQ(event.name, services::AppsFlyerController::kAdsEvent);
            EXPECT_TRUE(event.params.empty());
        }
        std::vector<std::string> shopEvents;
        // Events not marked custom are left out. The remaining names are compared in the order
        // they were sent.
        for (const auto& event : analytics->Events())
            if (event.custom) shopEvents.push_back(event.name);
        EXPECT_EQ(shopEvents, c.shopEvents);
    }
}

}  // namespace GAME_FILE_LOCAL
