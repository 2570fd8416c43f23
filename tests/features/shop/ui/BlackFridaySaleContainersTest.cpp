/*
 * Checks the two tabs of the sale popup, items and packages, against the hero's stored sale
 * record. Opening a tab reads that record, makes it when it is missing or from an earlier day, and
 * draws rows or cards from it; purchase signals and passing frames bring the display up to date.
 * The fixture controls the time, the sale window, the confirmation and the buying, so a test sets
 * the clock or the record, opens a tab, then reads the widgets. Open has to come before the
 * helpers that look at rows or cards, because it sets the popup pointer they use.
 */
#include "features/shop/ui/BlackFridaySaleContainers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopBlackFridaySale.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ui/SaleTimeRemain.h"
#include "features/shop/ui/ShopBlackFridaySalePopup.h"
#include "features/shop/ui/ShopBlackFridaySaleViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/core/LogCapture.h"
#include "support/ui/OfferWindows.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using features::BlackFridayItemsContainer;
using features::BlackFridayPackagesContainer;
using features::ShopBlackFridaySalePopup;
using ui::ShopBlackFridaySaleTabType;
using userdata::ShopBlackFridayItemData;
namespace parts = platform::ui::parts;

constexpr const char* kSale = "UI_Camera2/ShopBlackFridaySalePopup";
// The shipped sale table's products in table order and its eight bundles.
const std::vector<int32_t> kSaleProducts{8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009, 8010};
const std::vector<int32_t> kSaleBundles{1107, 1108, 1109, 1110, 1111, 1112, 1113, 1114};

// The sale over the shipped templates and tables, its window open from the
// start of 2026 to 2026-06-03 09:00; confirmations, purchases and tooltips
// are heard instead of acted on.
class BlackFridaySaleContainersTest : public testing::Test {
protected:
    BlackFridaySaleContainersTest() {
        windows->blackFriday = true;
        world.Binder().Bind<ui::ShopPort>().ToValue(windows);
        auto remote = test_support::ShippedRemoteValues();
        // The value is start and end joined by a bar. The end falls two days after the fixture's
        // clock, which is where the countdown of 2d comes from.
        remote.Set("shop_black_friday_time", "2026-01-01T00:00:00|2026-06-03T09:00:00");
        world.Get<platform::cloud::RemoteConfig>().SetDefaults(remote);
        // With the usual commands unbound, buying through a row does not run a real purchase;
        // tests that need a sold-out mark write it to the record themselves.
        world.Commands().Unbind<features::BuyShopBlackFridayItemSignal>();
        world.Commands().Unbind<features::ShowShopPurchaseConfirmPopupSignal>();
        world.Get<features::BuyShopBlackFridayItemSignal>().AddListener([this](int32_t id) { bought.push_back(id); });
        world.Get<features::ShowShopPurchaseConfirmPopupSignal>().AddListener(
            [this](const features::ShowShopPurchaseConfirmPopupParameter& p, const std::function<void()>& confirm) {
                // Currency is printed as its number, so 8002 at 60 crystals reads as its title
                // followed by " x60 in 1: "; tests search for that part and leave the title out.
                confirmations.push_back(fmt::format("{0} x{1} in {2}: {3} / {4}", p.title, p.price,
                                                    static_cast<int>(p.currency), p.desc, p.buttonConfirmDesc));
                // Accepts at once, so a purchase that asks for confirmation still ends up in
                // bought within the same call.
                confirm();
            });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    }

    ShopBlackFridaySalePopup& Open(ShopBlackFridaySaleTabType tab) {
        world.Get<ui::ShowShopBlackFridaySalePopupSignal>().Dispatch(tab, [] {});
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kSale);
        EXPECT_NE(shown, nullptr);
        popup = shown->GetComponent<ShopBlackFridaySalePopup>();
        return *popup;
    }
    BlackFridayItemsContainer& Items() { return *parts::ComponentOf<BlackFridayItemsContainer>(popup->blackFridayItemsContainer); }
    BlackFridayPackagesContainer& Packages() {
        return *parts::ComponentOf<BlackFridayPackagesContainer>(popup->blackFridayPackagesContainer);
    }
    userdata::ShopBlackFridayData& Record() { return world.Hero().GetShopBlackFridayData(); }
    // Today's list of those products, stamped now, so that opening keeps it.
    void Keep(const std::vector<ShopBlackFridayItemData>& items) {
        Record().UpdateListItem(items, helpers::TimeUtils::CurrentTimeInSecond());
    }
    static std::vector<int32_t> Products(const std::vector<ShopBlackFridayItemData>& items) {
        std::vector<int32_t> ids;
        for (const auto& item : items) ids.push_back(item.productId);
        return ids;
    }
    // Which rows show, item rows then pack rows.
    std::string ShownRows() {
        // Rows take records by position: the first five go to item views and the next five to pack
        // views, whatever the product. A hidden row keeps its place as a dash, so "-iiiip-ppp"
        // hides records 1 and 7.
        std::string shown;
        for (const auto* view : Items().itemViews) shown += view->Owner().ActiveSelf() ? 'i' : '-';
        for (const auto* view : Items().packViews) shown += view->Owner().ActiveSelf() ? 'p' : '-';
        return shown;
    }
    std::string ShownCards() {
        std::string shown;
        for (const auto* card : Packages().CardViews) shown += card->Owner().ActiveSelf() ? 'c' : '-';
        return shown;
    }
    static bool Grey(const platform::engine::ObjectHandle& part) {
        const auto* sprite = parts::ComponentOf<platform::ui::Sprite>(part);
        return sprite != nullptr && sprite->grey;
    }

    // Declared before the world, so the world is built at this time and is destroyed before the
    // clock is.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    std::shared_ptr<test_support::OfferWindows> windows = std::make_shared<test_support::OfferWindows>();
    ui_test::ShellWorld world;
    ShopBlackFridaySalePopup* popup = nullptr;
    std::vector<int32_t> bought;
    std::vector<std::string> confirmations;
    std::vector<std::string> tooltips;
};

TEST_F(BlackFridaySaleContainersTest, TheFirstOpeningMakesTheDaysListKeepsItThatDayAndMidnightMakesItAfresh) {
    Open(ShopBlackFridaySaleTabType::Items);
    // Nothing is recorded yet, so opening fills the list from the table in its order and stamps it
    // with the current time. From 09:00 to midnight leaves the 15 hours shown below.
    EXPECT_EQ(Products(Record().itemsData), kSaleProducts);
    EXPECT_EQ(Record().lastTimeAppearInSeconds, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(ShownRows(), "iiiiippppp");
    EXPECT_EQ(parts::TextOf(Items().itemViews[0]->lb_price), "2,000");
    EXPECT_EQ(world.Driver().Text(std::string(kSale) + "/Containers/Items/TimeRefresh"), "New items in 15h0m");

    // Sold out later that day: opening again keeps the mark.
    Record().BoughtItem(8002);
    popup->Close();
    world.Seconds(0.5f);
    // Still the same day, 30 seconds before midnight: the stamp from 09:00 counts as today's and
    // the sold-out mark survives.
    clock.Set("2026-06-01T23:59:30");
    Open(ShopBlackFridaySaleTabType::Items);
    EXPECT_TRUE(Record().FindItemData(8002)->soldOut);
    EXPECT_TRUE(Items().itemViews[1]->wg_soldout.Get()->ActiveSelf());
    EXPECT_EQ(world.Driver().Text(std::string(kSale) + "/Containers/Items/TimeRefresh"), "New items in 30s");

    // Midnight passes with the popup open: the next frame makes the list afresh.
    clock.Set("2026-06-02T00:00:01");
    world.Frames(2);
    // The list is replaced and not patched, so 8002 is on sale again, and it carries a stamp from
    // the second day.
    EXPECT_FALSE(Record().FindItemData(8002)->soldOut);
    EXPECT_EQ(Record().lastTimeAppearInSeconds, helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_FALSE(Items().itemViews[1]->wg_soldout.Get()->ActiveSelf());
}

// Price, icon and spacing are checked together for each currency: the video icon is 30 high where
// the others are 40, and event coins leave the sprite name empty and the spacer at 0.
TEST_F(BlackFridaySaleContainersTest, EachItemShowsItsPriceInItsCurrency) {
    struct Case {
        int32_t product;
        int32_t invest;
        const char* price;
        const char* currencySprite;
        float spacer;
        float iconHeight;
    };
    // 8006 is priced one video, 8001 in souls, 8002 in crystals, 8008 in
    // event coins (no icon).
    const Case cases[] = {
        {8006, 0, "1", "icon_videoPoint", 20.0f, 30.0f},
        {8001, 0, "2,000", "icon_resources_soul", 37.0f, 40.0f},
        {8002, 0, "60", "icon_resources_crystal", 30.0f, 40.0f},
        {8008, 0, "30", "", 0.0f, 40.0f},
    };
    std::vector<ShopBlackFridayItemData> items;
    // Case order becomes record order, so row i below shows case i; 8006 and 8008 land in item
    // rows here, though the full list puts them in pack rows.
    for (const Case& c : cases) items.push_back({c.product, false, c.invest});
    Keep(items);
    Open(ShopBlackFridaySaleTabType::Items);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.product);
        const features::ShopBlackFridayItemView& view = *Items().itemViews[i];
        EXPECT_EQ(parts::TextOf(view.lb_price), c.price);
        const auto* currency = parts::ComponentOf<platform::ui::Sprite>(view.sp_currency);
        EXPECT_EQ(currency->spriteName, c.currencySprite);
        EXPECT_FLOAT_EQ(currency->height, c.iconHeight);
        EXPECT_FLOAT_EQ(parts::WidgetOf(view.icon_offset)->height, c.spacer);
        EXPECT_EQ(parts::TextOf(view.cell.lb_name).find("[b]"), std::string::npos);
    }
    // Fewer records than rows: the rows left are hidden.
    EXPECT_EQ(ShownRows(), "iiii------");
}

TEST_F(BlackFridaySaleContainersTest, ARecordOfAProductTheTableLacksHidesItsRowAndSaysSo) {
    // Must exist before opening, as the warnings are written while the rows are drawn.
    test_support::LogCapture log;
    Keep({{9001, false, 0}, {8002, false, 0}, {8003, false, 0}, {8004, false, 0}, {8005, false, 0},
          {8006, false, 0}, {9002, false, 0}, {8008, false, 0}, {8009, false, 0}, {8010, false, 0}});
    Open(ShopBlackFridaySaleTabType::Items);
    // The rows after a missing product do not move up: 9001 blanks the first item row and 9002 the
    // second pack row.
    EXPECT_EQ(ShownRows(), "-iiiip-ppp");
    EXPECT_TRUE(log.HasWarning("the sale table has no product 9001"));
    EXPECT_TRUE(log.HasWarning("the sale table has no product 9002"));
}

TEST_F(BlackFridaySaleContainersTest, BuyingAnItemAsksToConfirmItsPriceAndASoldOutOneSaysSo) {
    // The sold-out records sit second and seventh, which makes them the second item row and the
    // second pack row.
    Keep({{8002, false, 0}, {8001, true, 0}, {8003, false, 0}, {8004, false, 0}, {8005, false, 0},
          {8006, false, 0}, {8007, true, 0}, {8008, false, 0}, {8009, false, 0}, {8010, false, 0}});
    Open(ShopBlackFridaySaleTabType::Items);
    features::ShopBlackFridayItemView& crystal = *Items().itemViews[0];
    features::ShopBlackFridayItemView& soldOut = *Items().itemViews[1];
    EXPECT_TRUE(soldOut.wg_soldout.Get()->ActiveSelf());
    EXPECT_TRUE(Grey(soldOut.cell.sp_icon));
    EXPECT_TRUE(Grey(soldOut.cell.sp_rarity));
    EXPECT_FALSE(Grey(crystal.cell.sp_icon));

    // A sold-out row stops at a tooltip; it neither asks for confirmation nor buys.
    soldOut.Buy();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Sold out"});
    EXPECT_TRUE(confirmations.empty());
    crystal.Buy();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_NE(confirmations[0].find(" x60 in 1: "), std::string::npos) << confirmations[0];
    EXPECT_EQ(bought, std::vector<int32_t>{8002});

    // The pack rows: the one the record holds as bought says so; another buys.
    features::ShopBlackFridayPackView& video = *Items().packViews[0];
    features::ShopBlackFridayPackView& boughtPack = *Items().packViews[1];
    EXPECT_FALSE(video.offer.wg_soldOut.Get()->ActiveSelf());
    EXPECT_TRUE(boughtPack.offer.wg_soldOut.Get()->ActiveSelf());
    EXPECT_TRUE(Grey(boughtPack.offer.cell.sp_icon));
    EXPECT_EQ(parts::TextOf(video.offer.lb_sale), "-0%");
    // A sold-out pack row also answers with a tooltip, but an available one skips the question:
    // 8006 is bought straight away, so the count of confirmations stays at 1 from the crystal
    // item.
    boughtPack.Bought();
    EXPECT_EQ(tooltips.size(), 2u);
    video.Bought();
    EXPECT_EQ(bought, (std::vector<int32_t>{8002, 8006}));
    EXPECT_EQ(confirmations.size(), 1u);
}

TEST_F(BlackFridaySaleContainersTest, AVideoItemAsksToWatchOneVideo) {
    // As the single record, 8006 takes the first item row, whose Buy asks first, unlike the pack
    // row it has in the full list.
    Keep({{8006, false, 0}});
    Open(ShopBlackFridaySaleTabType::Items);
    Items().itemViews[0]->Buy();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_NE(confirmations[0].find(" x1 in 3: "), std::string::npos) << confirmations[0];
    EXPECT_NE(confirmations[0].find("/ Watch"), std::string::npos) << confirmations[0];
}

TEST_F(BlackFridaySaleContainersTest, AnItemBoughtRedrawsTheRowsThroughTheMediator) {
    Open(ShopBlackFridaySaleTabType::Items);
    EXPECT_FALSE(Items().itemViews[2]->wg_soldout.Get()->ActiveSelf());
    // The record changes first, because the redraw set off by the signal reads the sold-out mark
    // from it.
    Record().BoughtItem(8003);
    world.Get<features::OnBuyShopBlackFridayItemSuccessSignal>().Dispatch();
    EXPECT_TRUE(Items().itemViews[2]->wg_soldout.Get()->ActiveSelf());
}

TEST_F(BlackFridaySaleContainersTest, PackRecordsAreMadeOnceASoldOutPackLeavesItsSlotEmptyAndALateBundleGetsARecord) {
    Open(ShopBlackFridaySaleTabType::Packages);
    EXPECT_EQ(Products(Record().packsData), kSaleBundles);
    EXPECT_EQ(Record().eventId, BlackFridayPackagesContainer::kPackEdition);
    EXPECT_EQ(ShownCards(), "cccccccc");
    EXPECT_FALSE(parts::TextOf(static_cast<features::ShopPackCardView*>(Packages().CardViews[0])->lb_title).empty());

    // The third sold out, and the last bundle's record lost (as for a bundle
    // added after the records were made).
    Record().BoughtPack(1109);
    // A copy, so the record keeps all eight until the shortened list is written back.
    std::vector<ShopBlackFridayItemData> packs = Record().packsData;
    packs.pop_back();
    Record().UpdateListPack(packs, 1);
    // The redraw finds seven records for eight bundles, adds one for 1114 and keeps the rest;
    // making the whole list again would put 1109 back on sale.
    world.Get<features::OnBuyShopBlackFridayPackSuccessSignal>().Dispatch();
    EXPECT_EQ(ShownCards(), "cc-ccccc");
    EXPECT_EQ(Products(Record().packsData), kSaleBundles);
    EXPECT_FALSE(Record().FindPackData(1114)->soldOut);
    EXPECT_TRUE(Record().FindPackData(1109)->soldOut);
}

TEST_F(BlackFridaySaleContainersTest, ThePackagesCountDownToTheSalesEndAndHideOnceItIsOver) {
    struct Case {
        const char* now;
        const char* text;
        bool cardsShown;
    };
    // The first three times run backwards, which works because the text is worked out from the
    // clock and not counted down. The end comes last, at the exact second the window closes, where
    // zero seconds left already counts as over.
    const Case cases[] = {
        {"2026-06-02T09:00:01", "Ends in 23h 59m 59s", true},
        {"2026-06-02T09:00:00", "Ends in 1d 0h 0m 0s", true},
        {"2026-06-01T09:00:00", "Ends in 2d 0h 0m 0s", true},
        {"2026-06-03T09:00:00", "The sale has ended", false},
    };
    Open(ShopBlackFridaySaleTabType::Packages);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        clock.Set(c.now);
        // Setting the clock does not touch the screen by itself; a frame has to pass for the label
        // and the cards to follow.
        world.Frames();
        EXPECT_EQ(world.Driver().Text(std::string(kSale) + "/Containers/Packages/TimeRefresh"), c.text);
        EXPECT_EQ(Packages().table.Get()->ActiveSelf(), c.cardsShown);
    }
}

// Works from the seconds left and needs no popup. 2 * 3600 + 5 * 60 + 9 = 7509 gives 2h 5m 9s;
// from 86400 on, a day part is put in front. Smaller units are printed even when zero, and zero or
// a negative value gives the closing text.
TEST_F(BlackFridaySaleContainersTest, TheCountdownIsShortUnderADayLongFromADayAndTheEndAtZero) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {2 * 3600 + 5 * 60 + 9, "Ends in 2h 5m 9s"},
        {86400 - 60, "Ends in 23h 59m 0s"},
        {86400, "Ends in 1d 0h 0m 0s"},
        {86400 + 3 * 3600, "Ends in 1d 3h 0m 0s"},
        {1, "Ends in 0h 0m 1s"},
        {0, "The sale has ended"},
        {-5, "The sale has ended"},
    };
    for (const Case& c : cases) EXPECT_EQ(features::SaleTimeRemainText(c.seconds), c.text) << c.seconds;
}

TEST_F(BlackFridaySaleContainersTest, TheTabsReadTheirLabelsFromTheSalesKeys) {
    // No popup is opened: the label follows from the tab type passed in, on a view made on the
    // spot.
    features::ShopBlackFridaySaleTabView tab;
    EXPECT_EQ(tab.GetTabName(ShopBlackFridaySaleTabType::Items), "Items");
    EXPECT_EQ(tab.GetTabName(ShopBlackFridaySaleTabType::Packages), "Packages");
}

}  // namespace GAME_FILE_LOCAL
