#include "features/shop/packages/SubscribePackagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/packages/NewSubscribePackageCategoryPopup.h"
#include "features/shop/packages/SubscriptionCommands.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "support/features/CurrentHeroScope.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using config::NewSubscribePackageProductInfo;

constexpr const char* kChoice = "UI_Camera3/NewSubscribePackageCategoryPopup";
constexpr const char* kDays = "UI_Camera3/SubscribePackagePopup";

std::string Below(std::string_view popup, std::string_view path) { return std::string(popup) + "/" + std::string(path); }
std::string Row(int index, std::string_view part = {}) {
    std::string path = "Panel/Scroll/Table/Row" + std::to_string(index);
    return part.empty() ? path : path + "/" + std::string(part);
}

// The subscription screens over the shipped templates and table: 2001 for
// 30 days with a daily video ticket, 2002 and 2003 for 7 days (2003 free
// three times while free takes are on). The store is heard, not asked; the
// clock is the test's.
class SubscriptionScreensTest : public testing::Test {
protected:
    SubscriptionScreensTest() {
        world.Commands().Unbind<features::BuySubscriptionPackageSignal>();
        world.Get<features::BuySubscriptionPackageSignal>().AddListener(
            [this](const NewSubscribePackageProductInfo* product) { heard.push_back("paid " + std::to_string(product->productId)); });
        world.Commands().Unbind<features::BuyFreeSubscriptionPackageSignal>();
        world.Get<features::BuyFreeSubscriptionPackageSignal>().AddListener(
            [this](const NewSubscribePackageProductInfo* product) { heard.push_back("free " + std::to_string(product->productId)); });
        world.Get<features::ClaimSubscriptionPackageRewardSignal>().AddListener(
            [this](int32_t day, const std::shared_ptr<features::ISubscribeBoughtInfo>&) { heard.push_back("claim " + std::to_string(day)); });
    }

    const config::ShopNewSubscribePackageConfig& Products() {
        return *world.Get<config::ConfigManager>().GetConfig<config::ShopNewSubscribePackageConfig>();
    }
    const NewSubscribePackageProductInfo* Product(int32_t id) { return Products().GetProductInfoWithProductId(id); }
    void OpenChoice(std::vector<const NewSubscribePackageProductInfo*> products) {
        world.Get<features::ShowNewSubscribePackageCategoryPopupSignal>().Dispatch(std::move(products));
        world.Opened();
    }
    void BoughtInStore(int32_t id) {
        world.Get<features::BuySubscriptionPackageSuccessSignal>().Dispatch(
            std::make_shared<const NewSubscribePackageProductInfo>(*Product(id)));
        world.Opened();
    }
    void OpenDays(features::ShowSubscribePackageParameters shown = {}) {
        world.Get<features::ShowSubscribePackagePopupSignal>().Dispatch(
            std::make_shared<features::NewSubscribePackageLogic>(features::ShopCardServices{
                &world.Binder(), world.Binder().TryGet<config::ConfigManager>(),
                [this] { return hero; }, [](const userdata::MainCharacterData&) { return 1; }}),
            std::move(shown));
        world.Opened();
    }
    std::string Text(std::string_view popup, std::string_view path) { return world.Driver().Text(Below(popup, path)); }
    bool Shown(std::string_view popup, std::string_view path) { return world.IsShown(Below(popup, path)); }
    std::vector<bool> Claimable(int rows) {
        std::vector<bool> open;
        for (int i = 0; i < rows; ++i) open.push_back(Shown(kDays, Row(i, "Claim")));
        return open;
    }

    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    test_support::CurrentHeroScope current;
    // The account's hero, the one the shop grants to.
    userdata::MainCharacterData* hero = &current.Hero();
    std::vector<std::string> heard;
};

// The choice: each product's price (the free take while it is on, from the
// remote switch), its purchase of that kind, the video-ticket note when one
// shown brings tickets, and the badge's first rule cleared for good.
TEST_F(SubscriptionScreensTest, TheChoiceOffersEachProductAtItsPriceOrFree) {
    EXPECT_FALSE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE));
    OpenChoice({Product(2002), Product(2003)});
    ASSERT_TRUE(world.IsShown(kChoice));
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::HAS_VIEW_SUBSCRIBE_PACAKGE));
    EXPECT_FALSE(Shown(kChoice, "Panel/VideoTicketDesc")) << "neither brings video tickets";
    EXPECT_FALSE(Shown(kChoice, "Panel/Items/Item2"));
    EXPECT_EQ(Text(kChoice, "Panel/Items/Item1/Buy/Price").find("Free"), std::string::npos) << "free takes are off";
    ASSERT_TRUE(world.Driver().Tap(Below(kChoice, "Panel/Items/Item1/Buy")));
    world.Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"paid 2003"});

    OpenChoice({Product(2002), Product(2001), Product(2003)});
    EXPECT_TRUE(Shown(kChoice, "Panel/VideoTicketDesc")) << "the second one brings a ticket a day";
    EXPECT_TRUE(Shown(kChoice, "Panel/Items/Item2"));
}

// A description reads the instant and daily rewards of the product's first
// two rows, and the third row's daily reward when there is one; a product of
// one row cannot fill it: it shows none, and says why.
TEST_F(SubscriptionScreensTest, TheDescriptionReadsTheFirstRowsOrNothing) {
    test_support::LogCapture log;
    OpenChoice({Product(2002)});
    EXPECT_EQ(Text(kChoice, "Panel/Items/Item0/Reward"),
              "At once: Crystal x150, Soul x2,000\nEvery day for 7 days: Crystal x50, Soul x800");
    EXPECT_TRUE(log.HasError("NewSubScribePackage: 1 products are offered, not three"));

    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::ShopNewSubscribePackageConfig>(R"({
      "productInfos": {"2002": {"productId": 2002, "enable": true, "sku": "subscribe_2002", "name": "S7", "price": 4.99,
                                "nameOfTableReward": "rows", "day": 7}},
      "rows": {"1": {"productId": 2002, "rewardType": "Crystal", "instantly": 150, "perDay": 50, "dayCount": 7}}})");
    const auto* product = configs->GetConfig<config::ShopNewSubscribePackageConfig>()->GetProductInfoWithProductId(2002);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(features::NewSubscribePackageCategoryPopupItemView::RewardDescription(*configs, *product), "");
    EXPECT_TRUE(log.HasError("The subscription 2002 has 1 reward rows, fewer than the two its description reads"));
}

// The purchase closes the choice and opens the days: on the day of purchase
// the instant reward and day 1 are open; two days later days 2 and 3 are
// too, and a claim asks for its day.
TEST_F(SubscriptionScreensTest, DaysOpenOnTheirCalendarDay) {
    OpenChoice({Product(2002)});
    BoughtInStore(2002);
    EXPECT_FALSE(world.IsShown(kChoice));
    ASSERT_TRUE(world.IsShown(kDays));
    EXPECT_EQ(Text(kDays, "Panel/Title"), "[b]" + Text(kChoice, "Panel/Items/Item0/Title"));
    EXPECT_EQ(Text(kDays, "Panel/DayRemaining"), "Days left: 6");
    EXPECT_EQ(Text(kDays, Row(0, "Tip")), "Instantly");
    EXPECT_EQ(Text(kDays, Row(7, "Tip")), "Day 7");
    EXPECT_EQ(Claimable(8), (std::vector<bool>{true, true, false, false, false, false, false, false}));

    clock.Set("2026-06-03T08:00:00");
    OpenDays();
    EXPECT_EQ(Claimable(8), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    ASSERT_TRUE(world.Driver().Tap(Below(kDays, Row(3, "Claim"))));
    world.Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"claim 3"});
}

// Rows are made as subscriptions need them and kept: a 7-day subscription
// after a 30-day one shows rows 0 to 7 and hides the rest. The 30-day one
// reads the time to the next day with its days left.
TEST_F(SubscriptionScreensTest, RowsAreKeptAndTheDaysLeftFollowTheProduct) {
    BoughtInStore(2001);
    EXPECT_TRUE(Shown(kDays, Row(30)));
    EXPECT_EQ(Text(kDays, "Panel/DayRemaining"), "Next day in 15h0m - 29 days left");
    BoughtInStore(2002);
    EXPECT_TRUE(Shown(kDays, Row(7)));
    EXPECT_FALSE(Shown(kDays, Row(8)));
    EXPECT_FALSE(Shown(kDays, Row(30)));
}

// Closing the days runs what the opener asked for, by the button or the back
// key.
TEST_F(SubscriptionScreensTest, ClosingTheDaysRunsTheOpenersAction) {
    BoughtInStore(2002);
    int closed = 0;
    features::ShowSubscribePackageParameters shown;
    shown.ListenOnClosePopup([&closed] { ++closed; });
    OpenDays(shown);
    ASSERT_TRUE(world.Driver().Tap(Below(kDays, "Panel/Close")));
    world.Frames();
    EXPECT_FALSE(world.IsShown(kDays));
    EXPECT_EQ(closed, 1);
    OpenDays(shown);
    world.PressBack();
    world.Opened();
    EXPECT_FALSE(world.IsShown(kDays));
    EXPECT_EQ(closed, 2);
}

TEST_F(SubscriptionScreensTest, BothPopupsAreDrawnOverTheScreen) {
    OpenChoice({Product(2001), Product(2002), Product(2003)});
    EXPECT_FALSE(world.DrawsMissingSprite(120, 40, 1160, 680));
    BoughtInStore(2001);
    EXPECT_FALSE(world.DrawsMissingSprite(140, 30, 1140, 690));
}

}  // namespace GAME_FILE_LOCAL
