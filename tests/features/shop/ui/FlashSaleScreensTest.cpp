/*
 * Opens the merchant's flash sale page and the ore rune bundle popup through their signals and
 * checks what they show and send. The buy commands are unbound, and listeners record product ids
 * and tooltip messages instead. The page works from the sale record kept on the hero, so a test
 * prepares that record before it opens the page. Time has two sources: the manual clock decides
 * how much of the sale is left, and the world's own seconds let the page refresh.
 */
#include "features/shop/ui/FlashSaleScreens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/ShopProductRows.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/packages/FlashSaleEventUtilities.h"
#include "features/shop/ui/ShopVendorPopup.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::FlashSaleEventPopup;
using features::FlashSaleOreRuneBundlePopup;
namespace parts = platform::ui::parts;

constexpr const char* kMerchant = "UI_Camera2/ShopVendorPopup/Containers/Merchant";
constexpr const char* kOreRune = "UI_Camera2/FlashSaleOreRuneBundlePopup";
constexpr int64_t kHour = 3600;

// Joins a root and a path below it with a single slash, the form in which the driver and the world
// look objects up.
std::string Below(const char* root, std::string_view below) { return std::string(root) + "/" + std::string(below); }

// The flash sale's page through the hub's signal, over the shipped templates
// and tables (a 72-hour sale of six items), for a hero past the level that
// opens it; purchases and tooltips are heard.
class FlashSaleScreensTest : public testing::Test {
protected:
    FlashSaleScreensTest() {
        world.Hero().SetExp(100000000);
        // With the commands taken off both buy signals, a purchase ends at the listeners below and
        // is recorded rather than carried out.
        world.Commands().Unbind<features::BuyFlashSaleItemSignal>();
        world.Commands().Unbind<features::BuyFlashSaleOreRuneBundleSignal>();
        // A null item is recorded as 0, which matches no expected id, so a buy without a product
        // fails a comparison instead of crashing the listener.
        world.Get<features::BuyFlashSaleItemSignal>().AddListener(
            [this](const config::FlashSaleItemInfo* item) { bought.push_back(item ? item->productId : 0); });
        world.Get<features::BuyFlashSaleOreRuneBundleSignal>().AddListener(
            [this](const config::FlashSaleOreRuneBundleProductInfo* product) { bought.push_back(product ? product->productId : 0); });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    }

    // The page is a component on the vendor popup's merchant container, so opening the sale means
    // finding that container and not a window of its own.
    FlashSaleEventPopup& OpenFlashSale() {
        world.Get<features::ShowFlashSaleEventPopupSignal>().Dispatch();
        world.Opened();
        platform::engine::SceneObject* page = world.Driver().Find(kMerchant);
        EXPECT_NE(page, nullptr);
        return *page->GetComponent<FlashSaleEventPopup>();
    }
    // Hands out the live record by reference, so whatever a test writes here is what the page
    // works from.
    userdata::FlashSaleEventData& Record() { return world.Hero().GetFlashSaleEventData(); }
    int64_t Now() const { return helpers::TimeUtils::CurrentTimeInSecond(); }
    std::string EndText() { return world.Driver().Text(Below(kMerchant, "EndTime")); }
    bool OffersShown() { return world.IsShown(Below(kMerchant, "Table")); }

    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    std::vector<int32_t> bought;
    std::vector<std::string> tooltips;
};

TEST_F(FlashSaleScreensTest, ThePageDrawsASaleWhenNoneRunsAndOpensTheVendorOnItsMerchantTab) {
    struct Case {
        const char* name;
        std::function<void(userdata::FlashSaleEventData&)> before;
    };
    const Case cases[] = {
        {"never drawn", [](userdata::FlashSaleEventData&) {}},
        {"ended an hour ago",
         [this](userdata::FlashSaleEventData& sale) {
             // The second argument is the sale's end. One hour before the clock gives a record
             // that is filled in but already over.
             sale.GenerateNewData({7001, 7002, 7003, 7004, 7006, 7007}, static_cast<int32_t>(Now() - kHour),
                                  static_cast<int32_t>(Now() - 2 * kHour));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the page writes a new sale into the record, so each case starts again from a
        // default one.
        Record() = userdata::FlashSaleEventData{};
        c.before(Record());
        FlashSaleEventPopup& page = OpenFlashSale();
        EXPECT_TRUE(world.IsShown("UI_Camera2/ShopVendorPopup/Tabs/TabMerchant/Active"));
        EXPECT_EQ(Record().itemIds.size(), 6u);
        // The 72 hours are 259,200 seconds from the clock, which the label splits into exactly 3
        // days and zeros. The manual clock stands still, so the match can be exact.
        EXPECT_EQ(Record().endTime, Now() + 72 * kHour);
        EXPECT_EQ(page.endTime, Record().endTime);
        EXPECT_EQ(EndText(), "Ends in 3d 0h 0m 0s");
        EXPECT_TRUE(OffersShown());
        EXPECT_FALSE(world.IsShown(Below(kMerchant, "Ended")));
        for (const auto* view : page.equipmentViews) EXPECT_FALSE(parts::TextOf(view->offer.lb_priceSaleOff).empty());
        // Backs out and lets half a second pass, so that the next case opens the page anew.
        world.PressBack();
        world.Seconds(0.5f);
    }
}

TEST_F(FlashSaleScreensTest, TheClockCountsDownAboutOnceASecondAndTheEndHidesTheOffers) {
    // The end is 7200 + 300 + 9 = 7509 seconds away, which reads as 2h 5m 9s with no day part.
    Record().GenerateNewData({7001, 7002, 7003, 7004, 7006, 7007},
                             static_cast<int32_t>(Now() + 2 * kHour + 5 * 60 + 9), static_cast<int32_t>(Now() + kHour));
    OpenFlashSale();
    EXPECT_EQ(EndText(), "Ends in 2h 5m 9s");
    // Both steps are needed: the clock takes three seconds off the time left, and 1.1 seconds of
    // world time bring the page's next refresh round. World time does not move the manual clock.
    clock.Set("2026-06-01T09:00:03");
    world.Seconds(1.1f);
    EXPECT_EQ(EndText(), "Ends in 2h 5m 6s");
    // This is 09:00:00 plus 2h 5m 9s to the second, so it tests the boundary: with zero seconds
    // left the sale already counts as ended.
    clock.Set("2026-06-01T11:05:09");
    world.Seconds(1.1f);
    EXPECT_EQ(EndText(), "The sale has ended");
    EXPECT_FALSE(OffersShown());
    EXPECT_TRUE(world.IsShown(Below(kMerchant, "Ended")));
    EXPECT_FALSE(world.IsShown(Below(kMerchant, "Duration")));
}

TEST_F(FlashSaleScreensTest, ADayAndThreeHoursLeftReadInTheLongForm) {
    // Of the 27 hours, 24 make the day and 3 remain. Minutes and seconds are printed even when
    // they are zero.
    Record().GenerateNewData({7001, 7002, 7003, 7004, 7006, 7007}, static_cast<int32_t>(Now() + 27 * kHour),
                             static_cast<int32_t>(Now() + kHour));
    OpenFlashSale();
    EXPECT_EQ(EndText(), "Ends in 1d 3h 0m 0s");
}

TEST_F(FlashSaleScreensTest, ABoughtOfferIsMarkedAndSaysSoAnotherBuysAndAPurchaseRedrawsThePage) {
    Record().GenerateNewData({7001, 7002, 7003, 7004, 7006, 7007}, static_cast<int32_t>(Now() + kHour),
                             static_cast<int32_t>(Now() + kHour));
    // 7002 stands second in the id list and the views follow that order, so index 1 must be sold
    // out and index 0 still open.
    Record().BoughtItem(7002);
    FlashSaleEventPopup& page = OpenFlashSale();
    ASSERT_EQ(page.equipmentViews.size(), 6u);
    features::FlashSaleEventEquipmentView& crystal = *page.equipmentViews[0];
    features::FlashSaleEventEquipmentView& soul = *page.equipmentViews[1];
    EXPECT_FALSE(crystal.offer.wg_soldOut.Get()->ActiveSelf());
    EXPECT_TRUE(soul.offer.wg_soldOut.Get()->ActiveSelf());
    EXPECT_EQ(parts::TextOf(crystal.offer.lb_sale), "-0%");
    // The handlers are called directly, without a tap. A sold offer raises the tooltip and sends
    // no buy signal, which is why `bought` holds just 7001 after both calls.
    soul.Bought();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Sold out"});
    crystal.Bought();
    EXPECT_EQ(bought, std::vector<int32_t>{7001});

    Record().BoughtItem(7001);
    // Makes the open page read the record again. The check goes through the reference taken
    // earlier, so it relies on the redraw keeping its view objects.
    world.Get<features::UpdateFlashSaleUISignal>().Dispatch();
    EXPECT_TRUE(crystal.offer.wg_soldOut.Get()->ActiveSelf());
}

TEST_F(FlashSaleScreensTest, TheOreRuneOfferLetsTheOpenerGoOnWhenBackedOutOfNotWhenClosed) {
    // Counts how often the opener is let go on: the back key adds one, while the close button and
    // a completed purchase add none.
    int continued = 0;
    const auto open = [&] {
        world.Get<ui::ShowFlashSaleOreRuneBundleSignal>().Dispatch([&continued] { ++continued; });
        world.Opened();
        EXPECT_TRUE(world.IsShown(kOreRune));
    };
    open();
    // Showing the offer also stores a viewed flag. The default passed here is false, so a key that
    // was never written fails the check.
    EXPECT_TRUE(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::HAS_VIEW_FLASH_SALE_ORE_RUNE_BUNDLE, false));
    EXPECT_EQ(world.Driver().Text(Below(kOreRune, "Panel/Sale/Label")), "-0%");
    EXPECT_FALSE(world.Driver().Text(Below(kOreRune, "Panel/Price")).empty());
    ASSERT_TRUE(world.Driver().Tap(Below(kOreRune, "Panel/Close")));
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kOreRune));
    EXPECT_EQ(continued, 0);

    open();
    world.PressBack();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kOreRune));
    EXPECT_EQ(continued, 1);

    // Bought: the purchase asks for the shop table's bundle; the grant hides it.
    open();
    ASSERT_TRUE(world.Driver().Tap(Below(kOreRune, "Panel/Purchase")));
    EXPECT_EQ(bought, std::vector<int32_t>{9301});
    // Sent by hand, because the unbound command cannot report a success here.
    world.Get<ui::BuyFlashSaleOreRuneBundleSuccessSignal>().Dispatch();
    world.Seconds(0.5f);
    EXPECT_FALSE(world.IsShown(kOreRune));
    EXPECT_EQ(continued, 1);
}

}  // namespace GAME_FILE_LOCAL
