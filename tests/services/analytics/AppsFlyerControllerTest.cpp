/*
 * Takes a purchase tracker through three states in one test: switch on, switch off, and no sink at
 * all. The first two share one tracker and one recording sink, so the single event left by the
 * first purchase is the baseline for the calls that must add nothing.
 */
#include "services/analytics/AppsFlyerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/cloud/AnalyticsSink.h"

namespace GAME_FILE_LOCAL {

// A purchase goes to the sink with its four facts in order, while the
// analytics switch is on; off, and without a sink, nothing is written.
TEST(AppsFlyerControllerTest, APurchaseIsWrittenWithItsFactsOnlyWhileTheSwitchIsOn) {
    const auto sink = std::make_shared<platform::cloud::RecordingSink>();
    // Captured by reference and asked again on later calls, so flipping it changes what the
    // already built tracker does.
    bool on = true;
    const services::AppsFlyerController tracker(sink, [&on] { return on; });
    tracker.TrackRichEvent("com.game.crystal_100", "Crystal_100", 1.99, "USD");
    // Stops the test here on a wrong count, since the first element is read next.
    ASSERT_EQ(sink->Events().size(), 1u);
    const auto& event = sink->Events()[0];
    EXPECT_EQ(event.name, "attribution_purchase");
    EXPECT_FALSE(event.custom);
    ASSERT_EQ(event.params.size(), 4u);
    EXPECT_EQ(event.params[0].name, "sku");
    EXPECT_EQ(std::get<std::string>(event.params[0].value), "com.game.crystal_100");
    EXPECT_EQ(event.params[1].name, "pack_name");
    EXPECT_EQ(std::get<std::string>(event.params[1].value), "Crystal_100");
    EXPECT_EQ(event.params[2].name, "price");
    EXPECT_DOUBLE_EQ(std::get<double>(event.params[2].value), 1.99);
    EXPECT_EQ(event.params[3].name, "currency");
    EXPECT_EQ(std::get<std::string>(event.params[3].value), "USD");

    on = false;
    tracker.TrackRichEvent("sku", "pack", 1.0, "USD");
    tracker.TrackAds();
    EXPECT_EQ(sink->Events().size(), 1u);

    // With no sink there is nothing to inspect; the check is that both calls return without a
    // crash.
    const services::AppsFlyerController unplugged(nullptr);
    unplugged.TrackRichEvent("sku", "pack", 1.0, "USD");
    unplugged.TrackAds();
}

}  // namespace GAME_FILE_LOCAL
