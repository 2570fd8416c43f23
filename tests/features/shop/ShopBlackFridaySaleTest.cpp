/*
 * Follows seasonal sale items from the day's list to payment and delivery. The fixture loads a
 * four-item table, writes the day's list into the hero's record, and hands the commands a purchase
 * helper that logs payments, grants, signals and saves as text in shop.heard. The buy command
 * handles items paid with in-game currency and video points, while the success command handles
 * items the store has already charged for. Since the log keeps its order, the tests check the
 * sequence of steps as well as their results.
 */
#include "features/shop/ShopBlackFridaySale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "features/shop/ShopResultSignals.h"
#include "support/features/HeardShopPurchases.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

// A video-point item of price 3 and one of price 1, a crystal item and a
// store item.
const char* const kSale = R"({
  "items": {
    "a": {"productId": 71, "currency": "VideoPoint", "price": 3, "enable": true, "itemType": "Soul", "itemValue": 700, "itemQuantity": 1},
    "b": {"productId": 72, "currency": "VideoPoint", "price": 1, "enable": true, "itemType": "Soul", "itemValue": 100, "itemQuantity": 1},
    "c": {"productId": 73, "currency": "Crystal", "price": 49.9, "enable": true, "itemType": "Soul", "itemValue": 300, "itemQuantity": 1},
    "d": {"productId": 74, "currency": "Cash", "price": 1.99, "enable": true, "sku": "sale_74", "itemType": "Crystal", "itemValue": 90, "itemQuantity": 1}}
})";

class SeasonalSaleItems : public testing::Test {
protected:
    SeasonalSaleItems() {
        // Logs the word "told" whenever this result signal is dispatched, which places the signal
        // among the payments and grants.
        shop.HearAs<features::OnBuyShopBlackFridayItemSuccessSignal>("told");
        // The commands mark progress on entries of this list, so it is filled before any purchase.
        // 1000 is the time stored with it.
        hero.GetShopBlackFridayData().UpdateListItem(features::GenerateListShopBlackFridayItemsData(*sale), 1000);
    }

    features::BuyShopBlackFridayItemCmd Buy() {
        return features::BuyShopBlackFridayItemCmd({shop.purchase, [this] { return &hero; }, [this] { return sale; }, nullptr});
    }
    // Dereferences the lookup directly, so use it only for a product that is in the day's list.
    const userdata::ShopBlackFridayItemData& Entry(int32_t productId) {
        return *hero.GetShopBlackFridayData().FindItemData(productId);
    }

    std::shared_ptr<const config::ShopBlackFridayConfig> sale = config_test::LoadTable<config::ShopBlackFridayConfig>(kSale);
    test_support::HeardShopPurchases shop;
    userdata::MainCharacterData hero;
};

TEST_F(SeasonalSaleItems, TheDaysListHoldsEveryItemOnceInTableOrderWithNothingPaid) {
    const userdata::ShopBlackFridayData& record = hero.GetShopBlackFridayData();
    ASSERT_EQ(record.itemsData.size(), 4u);
    for (std::size_t i = 0; i < record.itemsData.size(); ++i) {
        // The ids run from 71 to 74 in table order, so entry i must be 71 + i.
        EXPECT_EQ(record.itemsData[i].productId, 71 + static_cast<int32_t>(i));
        EXPECT_FALSE(record.itemsData[i].soldOut);
        EXPECT_EQ(record.itemsData[i].invest, 0);
    }
    EXPECT_EQ(record.lastTimeAppearInSeconds, 1000);
    EXPECT_FALSE(record.HasBoughtItem(71));
    EXPECT_TRUE(record.HasBoughtItem(99)) << "a product the list lacks counts as bought";
}

// One video point a payment until the price is paid; other currencies pay
// the price, its fraction dropped, at once. Heard by number: currency
// VideoPoint 3 or Crystal 1, spending reason ShopBlackFriday 29, items of
// Soul 3 or Crystal 1, reward reason ShopBlackFriday 65.
TEST_F(SeasonalSaleItems, VideoPaymentsAreCountedUntilTheyReachThePrice) {
    auto buy = Buy();
    // Item 71 costs 3 video points: the first two payments bring invest to 2 with nothing granted,
    // and the third reaches the price, grants the souls and marks it sold out.
    buy.Execute(71);
    buy.Execute(71);
    EXPECT_EQ(Entry(71).invest, 2);
    EXPECT_FALSE(Entry(71).soldOut);
    buy.Execute(71);
    EXPECT_TRUE(Entry(71).soldOut);
    buy.Execute(71);  // sold out: refused
    // With a price of 1, the first payment is also the last, so the grant follows at once.
    buy.Execute(72);
    buy.Execute(73);
    // A crystal purchase counts as one payment, whatever the amount: invest is 1 after paying 49,
    // the 49.9 of the table without its fraction.
    EXPECT_EQ(Entry(73).invest, 1);
    // Six calls leave five groups, because the refused one logs nothing, not even a payment. A
    // grant comes after its payment and before the signal, and saving comes last.
    EXPECT_EQ(shop.heard, (std::vector<std::string>{
                              "pay 3 1 as 29", "told", "saved",
                              "pay 3 1 as 29", "told", "saved",
                              "pay 3 1 as 29", "grant 3 700 from Shop.BlackFriday as 65 with the popup", "told", "saved",
                              "pay 3 1 as 29", "grant 3 100 from Shop.BlackFriday as 65 with the popup", "told", "saved",
                              "pay 1 49 as 29", "grant 3 300 from Shop.BlackFriday as 65 with the popup", "told", "saved"}));
}

TEST_F(SeasonalSaleItems, AFailedPaymentRecordsNothing) {
    shop.paymentSucceeds = false;
    Buy().Execute(71);
    // Progress is recorded only after a payment succeeds, so the failed attempt leaves the count
    // at 0.
    EXPECT_EQ(Entry(71).invest, 0);
}

TEST_F(SeasonalSaleItems, TheStoresDeliveryMarksTheItemSoldOutAndGrantsIt) {
    // This command gets no sale table; the product passed to Execute carries all it needs for the
    // grant.
    features::BuyShopBlackFridayItemSuccessCmd delivered(shop.purchase, [this] { return &hero; });
    delivered.Execute(std::make_shared<config::ShopBlackFridayItemProductInfo>(*sale->GetItemProductInfo(74)));
    EXPECT_TRUE(Entry(74).soldOut);
    // Empties the day's list, so the second delivery finds no entry to mark and must still grant
    // the item.
    hero.GetShopBlackFridayData().itemsData.clear();
    delivered.Execute(std::make_shared<config::ShopBlackFridayItemProductInfo>(*sale->GetItemProductInfo(74)));
    // No "pay" line appears in either delivery, as this command takes no payment itself.
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"grant 1 90 from Shop.BlackFriday as 65 with the popup", "told",
                                                    "grant 1 90 from Shop.BlackFriday as 65 with the popup", "told"}))
        << "a product the day's list no longer holds is still handed over";
}

}  // namespace GAME_FILE_LOCAL
