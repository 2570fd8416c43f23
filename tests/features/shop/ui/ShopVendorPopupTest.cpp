/*
 * Drives the vendor popup inside a shell world: a signal opens it, the test driver taps buttons by
 * object path, and the outcome is read from the hero's vendor record, the item views and the
 * fixture's recording lists. Listeners stand in for the purchase and its confirmation, so a tap on
 * a buy button ends as a recorded product id. Several tests write to the record and then refresh
 * the popup or switch tabs, because that is what brings the views and the offer up to date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/enums/ShopEnums.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/crafting/RuneSignals.h"
#include "features/shop/ShopVendor.h"
#include "features/shop/ui/ShopItemRows.h"
#include "features/shop/ui/ShopVendorPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ShopVendorItemView;
using features::ShopVendorPopup;

constexpr const char* kVendor = "UI_Camera2/ShopVendorPopup";

// Path("Tabs/TabVendor") gives "UI_Camera2/ShopVendorPopup/Tabs/TabVendor", the form in which the
// driver looks objects up.
std::string Path(std::string_view below) { return std::string(kVendor) + "/" + std::string(below); }

// The vendor over the shipped template and tables (a new hero: the
// twelve rows of the first bracket, an hour's cooldown, three refreshes a
// day); purchases and tooltips are heard.
class ShopVendorPopupTest : public testing::Test {
protected:
    ShopVendorPopupTest() {
        // The bound command is taken off before the listener goes on, so a dispatched purchase
        // ends in the bought list alone.
        world.Commands().Unbind<features::BuyShopVendorItemSignal>();
        // The confirmation is heard and confirmed here; its popup would cover the vendor.
        world.Commands().Unbind<features::ShowShopPurchaseConfirmPopupSignal>();
        world.Get<features::BuyShopVendorItemSignal>().AddListener([this](int32_t id) { bought.push_back(id); });
        world.Get<features::ShowShopPurchaseConfirmPopupSignal>().AddListener(
            [this](const features::ShowShopPurchaseConfirmPopupParameter& p, const std::function<void()>& confirm) {
                // Recorded as price and currency number, so a price of 45 in the currency numbered
                // 2 would read "45 in 2".
                confirmations.push_back(fmt::format("{0} in {1}", p.price, static_cast<int>(p.currency)));
                // Confirming inside the listener makes the whole purchase run within the tap, so a
                // test can read both lists as soon as Tap returns.
                confirm();
            });
        // Unlike the two signals above, this one keeps whatever is bound to it; the listener only
        // adds a record of the message.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    }

    // Opens the popup the way the game does, by signal, and fetches the component from the scene
    // object found at the popup's path.
    ShopVendorPopup& Open(ui::ShopVendorTabType tab) {
        world.Get<ui::ShowShopVendorPopupSignal>().Dispatch(tab);
        world.Opened();
        platform::engine::SceneObject* shown = world.Driver().Find(kVendor);
        EXPECT_NE(shown, nullptr);
        return *shown->GetComponent<ShopVendorPopup>();
    }

    // Counts the active views, not the list: a view without a valid item stays in items and is
    // merely switched off.
    int ShownItems(const ShopVendorPopup& popup) const {
        int shown = 0;
        for (const ShopVendorItemView* item : popup.Vendor()->items) shown += item->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // A reference to the hero's own record, so what a test writes here is what the popup reads at
    // its next update.
    userdata::ShopVendorData& Record() { return world.Hero().GetShopVendorData(); }

    // Declared before the world so that the time is already set while the world is built and stays
    // set until it is gone. The exact comparisons of seconds below depend on it.
    test_support::ManualClockScope clock{"2026-03-10T12:00:00"};
    ui_test::ShellWorld world;
    std::vector<int32_t> bought;
    std::vector<std::string> confirmations;
    std::vector<std::string> tooltips;
};

// The third argument counts payments already made and matters for video prices above one: price 3
// with 1 paid reads "1/3", while price 1 reads plain "1".
TEST(ShopVendorItemPrice, AVideoPriceAboveOneShowsThePaymentsMade) {
    using config::Currency;
    EXPECT_EQ(features::CurrencyPriceText(Currency::VideoPoint, 3, 1), "1/3");
    EXPECT_EQ(features::CurrencyPriceText(Currency::VideoPoint, 1, 0), "1");
    EXPECT_EQ(features::CurrencyPriceText(Currency::Soul, 2500, 0), "2,500");
    // The 3 payments passed here leave no trace, since a crystal price has no progress to show.
    EXPECT_EQ(features::CurrencyPriceText(Currency::Crystal, 45, 3), "45");
}

TEST_F(ShopVendorPopupTest, AnEmptyOfferIsDrawnOnOpeningAndEachItemAsksToConfirmItsPrice) {
    ShopVendorPopup& popup = Open(ui::ShopVendorTabType::Vendor);
    // Ten entries are stored whether or not each holds an item, so the views are compared with the
    // valid entries and not with this size.
    EXPECT_EQ(Record().ItemDatas.size(), 10u);
    EXPECT_EQ(Record().lastTimeAppearInSeconds, helpers::TimeUtils::CurrentTimeInSecond());
    // This world rolls no equipment: an equipment item has none and is not shown.
    const auto valid = std::count_if(Record().ItemDatas.begin(), Record().ItemDatas.end(),
                                     [](const userdata::ShopVendorItemData& item) { return features::IsValid(item); });
    EXPECT_GE(valid, 8);
    EXPECT_EQ(ShownItems(popup), valid);
    // The time left is read after a frame has run. The clock has not moved since the offer was
    // drawn, so the full 3600 seconds of the cooldown remain.
    world.Frames(1);
    EXPECT_EQ(world.Driver().Text(Path("Containers/Vendor/TimeLeft")),
              av::LocalizedFormat("SHOP_VENDOR_TIME_LEFT", helpers::TimeUtils::TimeToStringHmFormat(3600, false)));

    ShopVendorItemView& first = *popup.Vendor()->items[0];
    const std::string buy = Path("Containers/Vendor/Table/ShopVendorItemView/Buy");
    ASSERT_TRUE(world.Driver().Tap(buy));
    ASSERT_EQ(confirmations.size(), 1u);
    // Also proves that the tapped path and items[0] mean the same view, on which the sold-out half
    // of the test relies.
    EXPECT_EQ(bought, std::vector<int32_t>{first.productId});

    // Sold out: greyed, and the button only says so.
    features::FindShopVendorItemData(Record(), first.productId)->soldOut = true;
    // The record was changed behind the popup's back; this call carries the sold-out mark over to
    // the view.
    popup.UpdateShopVendorData();
    EXPECT_TRUE(first.Owner().FindChild("SoldOut")->ActiveSelf());
    // The tap still succeeds, as the button stays active when sold out; the confirmation count
    // stays at 1 and a tooltip comes instead.
    EXPECT_TRUE(world.Driver().Tap(buy));
    EXPECT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(tooltips, std::vector<std::string>{av::LocalizationText::GetString("SHOP_VENDOR_ITEM_SOLD_OUT", true)});
}

// The info button shows a rune's information; an item of another kind, or
// one sold out, shows nothing.
TEST_F(ShopVendorPopupTest, TheInfoButtonShowsARunesInformationUntilItIsSoldOut) {
    world.Commands().Unbind<features::ShowViewRuneInfoPopupSignal>();
    int runeInfos = 0;
    world.Get<features::ShowViewRuneInfoPopupSignal>().AddListener([&runeInfos](const userdata::Rune&) { ++runeInfos; });
    ShopVendorPopup& popup = Open(ui::ShopVendorTabType::Vendor);
    // The first item becomes a rune; every other one is of another kind.
    for (userdata::ShopVendorItemData& saved : Record().ItemDatas) {
        // The offer is drawn at random and may already contain runes, which would raise the
        // counter beyond the one planted below. Entries without an item have no ItemInfo, hence
        // the null check.
        if (saved.ItemInfo && saved.ItemInfo->type == userdata::ItemType::Rune) saved.ItemInfo->type = userdata::ItemType::Soul;
    }
    ShopVendorItemView* shown = nullptr;
    // Takes the first active view instead of items[0], which may be hidden for want of a valid
    // item.
    for (ShopVendorItemView* item : popup.Vendor()->items)
        if (shown == nullptr && item->Owner().ActiveSelf()) shown = item;
    ASSERT_NE(shown, nullptr);
    userdata::Rune rune;
    rune.SetCount(1);
    userdata::ShopVendorItemData* first = features::FindShopVendorItemData(Record(), shown->productId);
    ASSERT_NE(first, nullptr);
    // Replaces the info the entry owned; the product id stays, so the same view now shows a rune.
    first->ItemInfo = std::make_unique<userdata::ItemInfo>(rune);
    popup.UpdateShopVendorData();
    // Info is asked of every visible view, so a count of 1 shows both that the rune answers and
    // that the others stay silent.
    for (ShopVendorItemView* item : popup.Vendor()->items)
        if (item->Owner().ActiveSelf()) item->Info();
    EXPECT_EQ(runeInfos, 1);

    // The pointer leads into the record's entries, so it may be used only as long as the offer has
    // not been drawn anew.
    first->soldOut = true;
    popup.UpdateShopVendorData();
    shown->Info();
    EXPECT_EQ(runeInfos, 1);
}

TEST_F(ShopVendorPopupTest, AnOfferThatFellDueWhileTheMerchantTabWasOpenIsRenewedOnTheVendorTab) {
    ShopVendorPopup& popup = Open(ui::ShopVendorTabType::Merchant);
    EXPECT_FALSE(popup.Vendor()->Owner().ActiveSelf());
    EXPECT_TRUE(world.IsShown(Path("Containers/Merchant")));
    EXPECT_TRUE(Record().ItemDatas.empty()) << "the merchant tab draws nothing";

    // The first visit to the vendor tab draws the offer and stamps its time, which the next lines
    // then move into the past.
    ASSERT_TRUE(world.Driver().Tap(Path("Tabs/TabVendor")));
    const int32_t appeared = Record().lastTimeAppearInSeconds;
    Record().lastTimeAppearInSeconds = appeared - 2 * 3600 - 1800;  // two and a half cooldowns ago
    // Leaving and coming back makes the vendor tab check the offer's age again.
    ASSERT_TRUE(world.Driver().Tap(Path("Tabs/TabMerchant")));
    ASSERT_TRUE(world.Driver().Tap(Path("Tabs/TabVendor")));
    // The stamp was set back 9000 seconds; two whole cooldowns, 7200, are added back, which leaves
    // 1800. The new offer is thus already half an hour old, and the next falls due on the old
    // rhythm.
    EXPECT_EQ(Record().lastTimeAppearInSeconds, appeared - 1800) << "on the grid of the old appearance";
}

TEST_F(ShopVendorPopupTest, TheRefreshConfirmationCountsTheRefreshesLeftAndRefusesOnceNoneIs) {
    Open(ui::ShopVendorTabType::Vendor);
    // Three refreshes used out of three a day leave none, so the description is built with 0 and
    // 3.
    Record().refreshCount = 3;
    ASSERT_TRUE(world.Driver().Tap(Path("Containers/Vendor/Refresh")));
    world.Opened();
    const std::string confirm = "UI_Camera3/ShopVendorRefreshConfirmPopup/Panel";
    EXPECT_EQ(world.Driver().Text(confirm + "/Desc"), av::LocalizedFormat("SHOP_VENDOR_REFRESH_DESC", 0, 3));
    EXPECT_EQ(world.Driver().Text(confirm + "/Ok/Price/Value"), "50");
    const int32_t appeared = Record().lastTimeAppearInSeconds;
    ASSERT_TRUE(world.Driver().Tap(confirm + "/Ok"));
    EXPECT_EQ(tooltips, std::vector<std::string>{av::LocalizationText::GetString("SHOP_VENDOR_NOT_ENOUGHT_REFRESH_TIME", true)});
    EXPECT_EQ(Record().lastTimeAppearInSeconds, appeared);
    // Cancel can still be tapped because the refusal leaves the confirmation open.
    ASSERT_TRUE(world.Driver().Tap(confirm + "/Cancel"));
    EXPECT_FALSE(world.IsShown("UI_Camera3/ShopVendorRefreshConfirmPopup"));
}

}  // namespace GAME_FILE_LOCAL
