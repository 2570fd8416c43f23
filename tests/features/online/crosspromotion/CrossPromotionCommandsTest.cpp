/*
 * Checks the game's side of the cross-promotion page: which reward types are paid, which popup an
 * error gets, and how page actions become analytics events. InitCrossPromotionCmd installs the
 * hooks, CrossPromotion carries messages between page and game, and the metric signal passes each
 * action to its listeners. CrossPromotionMetricCmd is then run by itself against a recording sink.
 * The hooks and the web view are reached through static calls, so the test that opens the page
 * also has to clear them.
 */
#include "features/online/crosspromotion/CrossPromotionCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/webview/WebView.h"
#include "services/analytics/Metric.h"
#include "support/core/LogCapture.h"
#include "support/services/RecordedEvents.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using crosspromotion::CrossPromotion;
using features::CrossPromotionAction;
using features::InitCrossPromotionCmd;

// The match is exact and case-sensitive: "Soul" with 200 becomes one soul item of value 200, while
// "soul" and the empty type yield no item at all.
TEST(CrossPromotionHooks, OnlySoulsAndCrystalsArePaid) {
    const struct {
        const char* type;
        std::optional<userdata::ItemType> paid;
    } cases[] = {{"Soul", userdata::ItemType::Soul}, {"Crystal", userdata::ItemType::Crystal}, {"soul", std::nullopt},
                 {"Gold", std::nullopt},          {"", std::nullopt}};
    for (const auto& c : cases) {
        const auto item = InitCrossPromotionCmd::RewardOf(c.type, 200);
        ASSERT_EQ(item.has_value(), c.paid.has_value()) << c.type;
        if (!item) continue;
        EXPECT_EQ(item->type, *c.paid);
        EXPECT_EQ(item->value, 200);
        EXPECT_EQ(item->quantity, 1);
    }
}

// The configuration error shows the message it was given. The offline error shows a fixed key and
// a retry button, even though its message is empty. An error value with no popup of its own yields
// an empty result, not a default popup.
TEST(CrossPromotionHooks, EachFailureShowsThePopupOfItsKind) {
    const auto config = InitCrossPromotionCmd::ErrorPopupOf(crosspromotion::Error::LoadConfig, "HTTP error 404");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->content, "HTTP error 404");
    EXPECT_EQ(config->btnText, "BTN_OK");
    EXPECT_FALSE(config->onClick) << "the button only closes the popup";
    const auto offline = InitCrossPromotionCmd::ErrorPopupOf(crosspromotion::Error::NoInternet, "");
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->content, "NO_INTERNET");
    EXPECT_EQ(offline->btnText, "BTN_RETRY");
    EXPECT_FALSE(InitCrossPromotionCmd::ErrorPopupOf(static_cast<crosspromotion::Error>(7), "x"));
}

TEST(CrossPromotionHooks, OpeningAndClosingThePageAreCountedOnce) {
    ui_test::ShellWorld world;
    platform::engine::SceneObject& host = world.Scene().CreateObject("WebView");
    const auto metric = std::make_shared<features::CrossPromotionMetricSignal>();
    std::vector<CrossPromotionAction> actions;
    metric->AddListener([&](CrossPromotionAction action, const crosspromotion::CrossPromotionItemConfig&) { actions.push_back(action); });
    InitCrossPromotionCmd({nullptr, nullptr, metric}).Execute();
    InitCrossPromotionCmd({nullptr, nullptr, metric}).Execute();
    CrossPromotion::Use({nullptr, nullptr, nullptr, nullptr, [&host] { return &host; }});
    CrossPromotion::OpenWebview("local://promo");
    ASSERT_NE(CrossPromotion::OpenWebView(), nullptr);
    // Delivers a "close" message as if the page had sent it, which is what makes the hook report
    // Close after the Open raised by opening the page.
    CrossPromotion::OpenWebView()->InjectMessage({"close", {}});
    EXPECT_EQ(actions, (std::vector<CrossPromotionAction>{CrossPromotionAction::Open, CrossPromotionAction::Close}))
        << "a second start-up hooks the game again, not twice";
    CrossPromotion::Reset();
    // The lambda given to Use refers to this test's local host object, so it is replaced before
    // host and world go out of scope.
    CrossPromotion::Use({});
}

// Each action of the page goes out as its own event with the promoted
// item's figures; closing sends nothing, and an item without a link is
// refused by the hosted service, so no destination has it and the error is
// logged.
TEST(CrossPromotionMetricCmdTest, EachActionSendsItsEvent) {
    crosspromotion::CrossPromotionItemConfig item;
    item.name = "Puzzle Isle";
    item.rewardType = "Crystal";
    item.reward = 50;
    item.androidLink = "https://promo.example/isle";
    crosspromotion::CrossPromotionItemConfig unlinked = item;
    unlinked.androidLink.clear();
    const struct {
        CrossPromotionAction action;
        const crosspromotion::CrossPromotionItemConfig* item;
        std::vector<std::string> events;
        // Compared only in rows that expect an event. Open reports "(none)" even though its item
        // has a link.
        const char* url;
    } cases[] = {
        {CrossPromotionAction::Open, &item, {"CrossPromotion.Open"}, "(none)"},
        {CrossPromotionAction::InstallApp, &item, {"CrossPromotion.Interact"}, "https://promo.example/isle"},
        {CrossPromotionAction::ClaimReward, &item, {"CrossPromotion.Receive"}, "https://promo.example/isle"},
        {CrossPromotionAction::Close, &item, {}, ""},
        {CrossPromotionAction::InstallApp, &unlinked, {}, ""},
    };
    for (const auto& c : cases) {
        const test_support::LogCapture log;
        // A new sink and log capture for each row keep one row's events and errors from counting
        // towards the next.
        const auto sink = std::make_shared<platform::cloud::RecordingSink>();
        features::CrossPromotionMetricCmd(std::make_shared<services::Metric>(sink)).Execute(c.action, *c.item);
        EXPECT_EQ(test_support::EngineEventNames(*sink), c.events) << static_cast<int>(c.action);
        if (c.events.empty()) {
            EXPECT_TRUE(sink->Events().empty());
            // Compares addresses, so it is true only for the row that points at the unlinked copy.
            // Close also sends nothing, but it must do so without an error.
            EXPECT_EQ(log.HasError(""), c.item == &unlinked) << "only the refused item logs an error";
            continue;
        }
        EXPECT_EQ(test_support::EngineParamText(*sink, c.events[0], "url"), c.url);
        // The reward figure is checked for install and claim only; the number 50 is read back as
        // the text "50".
        if (c.action != CrossPromotionAction::Open) {
            EXPECT_EQ(test_support::EngineParamText(*sink, c.events[0], "rewardValue"), "50");
        }
    }
}

}  // namespace GAME_FILE_LOCAL
