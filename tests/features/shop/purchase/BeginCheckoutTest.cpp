#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "features/shop/purchase/InitIapCommand.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/Metric.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::RecordingSink;

// The hosted service gets the event under its own name with the currency as
// text and the price as a number, in that order.
TEST(BeginCheckoutTest, TheHostedServiceGetsTheCurrencyAndThePrice) {
    auto sink = std::make_shared<RecordingSink>();
    services::Metric metric(sink);
    features::SendBeginCheckout(metric, "USD", 4.99f);
    ASSERT_FALSE(sink->Events().empty());
    const RecordingSink::Event& hosted = sink->Events().front();
    EXPECT_FALSE(hosted.custom);
    EXPECT_EQ(hosted.name, "begin_checkout");
    ASSERT_EQ(hosted.params.size(), 2u);
    EXPECT_EQ(hosted.params[0].name, "currency");
    EXPECT_EQ(std::get<std::string>(hosted.params[0].value), "USD");
    EXPECT_EQ(hosted.params[1].name, "value");
    EXPECT_DOUBLE_EQ(std::get<double>(hosted.params[1].value), static_cast<double>(4.99f));
}

// A sink that fails must not stop the purchase that is about to start.
TEST(BeginCheckoutTest, AFailingServiceIsLoggedAndDoesNotThrow) {
    struct ThrowingSink final : platform::cloud::AnalyticsSink {
        void LogEvent(std::string_view, std::span<const platform::cloud::AnalyticsParam>) override {
            throw std::runtime_error("analytics down");
        }
        platform::cloud::AnalyticsResult CustomEvent(std::string_view, const platform::cloud::ParamDictionary&) override {
            throw std::runtime_error("analytics down");
        }
    };
    services::Metric metric(std::make_shared<ThrowingSink>());
    EXPECT_NO_THROW(features::SendBeginCheckout(metric, "EUR", 1.0f));
}

}  // namespace GAME_FILE_LOCAL
