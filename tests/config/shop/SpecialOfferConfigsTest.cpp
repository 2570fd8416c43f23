/*
 * Covers four offer tables (first purchase, piggy bank, flash sale and seasonal sale) by loading
 * short JSON texts and querying the results. The lookups follow a common pattern: by level, id or
 * purchase count for what is shown, and by final SKU for what the store sells. LogCapture is
 * created before the load where load errors matter. Rows are written out of id order in places, so
 * that sorted answers can be told from those that keep file order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "core/Errors.h"
#include "helpers/DateTimeText.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Random.h"
#include "support/config/ProductIds.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::FinalSku;
using test_support::ProductIds;
using userdata::ItemType;
using userdata::PiggyBankType;

// Each product names its reward sheet in nameOfTableReward. Product 5003 points to "gone", which
// does not exist, and reward "c" has a type that is no ItemType.
const char* const kFirstTopUps = R"({
  "productInfos": {
    "5002": {"productId": 5002, "level": 5, "enable": true, "sku": "first_5002", "nameOfTableReward": "r5002"},
    "5001": {"productId": 5001, "level": 1, "enable": true, "sku": "first_5001", "nameOfTableReward": "r5001"},
    "5003": {"productId": 5003, "level": 1, "enable": true, "sku": "first_5003", "nameOfTableReward": "gone"}
  },
  "r5001": {"a": {"productId": 5001, "rewardType": "Crystal", "rewardValue": 100, "order": 2},
            "b": {"productId": 5001, "rewardType": "CraftingMaterial", "rewardValue": 3, "order": 1},
            "c": {"productId": 5001, "rewardType": "Diamonds", "rewardValue": 9, "order": 3}},
  "r5002": {"a": {"productId": 5002, "rewardType": "Soul", "rewardValue": 5000, "order": 1}}
})";

TEST(FirstTimePurchaseConfigTest, OffersByLevelAndTheOfferWithoutRewardsSwitchedOff) {
    // Must stand before the load, which is when the lost reward sheet is reported.
    const test_support::LogCapture log;
    const auto table = LoadTable<FirstTimePurchaseConfig>(kFirstTopUps);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Not found reward with table name gone of product has product id 5003"}));
    // Product 5001 needs level 1 and 5002 needs level 5, so level 3 gets only the first. Product
    // 5003 also needs level 1 but has been switched off for want of rewards, although its row says
    // enable.
    EXPECT_EQ(ProductIds(table->GetProductInfos(3)), (std::vector<int32_t>{5001}));
    EXPECT_EQ(ProductIds(table->GetProductInfos(10)), (std::vector<int32_t>{5001, 5002}));
    // The SKUs keep file order, with 5002 first, while GetProductInfos above returns 5001 first.
    // The switched-off product is left out.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("first_5002"), FinalSku("first_5001")}));
    // A lookup by SKU still finds a switched-off product, so a caller has to look at enable
    // itself.
    const auto* disabled = table->FindPackageProductInfoBySku(FinalSku("first_5003"));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->enable);
    // The switched-off product is answered like the unknown id 5009 below: an empty list and an
    // error in the log, with no exception.
    EXPECT_TRUE(table->GetRewardInfos(5003).empty());
    EXPECT_TRUE(log.HasError("Not found product info with product id: 5003"));
    EXPECT_TRUE(table->GetRewardInfos(5009).empty());
    EXPECT_TRUE(log.HasError("Not found product info with product id: 5009"));
}

TEST(FirstTimePurchaseConfigTest, RewardsSortByOrderAndFallBackToSoul) {
    const test_support::LogCapture log;
    const auto table = LoadTable<FirstTimePurchaseConfig>(kFirstTopUps);
    struct Case {
        ItemType type;
        int32_t value;
    };
    // In order of their "order" fields 1, 2, 3 the rows are "b", "a", "c". The type "Diamonds"
    // becomes Soul and the row keeps its value of 9.
    const Case expected[] = {{ItemType::CraftingMaterial, 3}, {ItemType::Crystal, 100}, {ItemType::Soul, 9}};
    const auto& rewards = table->GetRewardInfos(5001);
    // Stops the test on a wrong size, as the loop would otherwise index past the three expected
    // entries.
    ASSERT_EQ(rewards.size(), 3u);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto item = rewards[i].GetItemInfo();
        EXPECT_EQ(item.type, expected[i].type) << i;
        EXPECT_EQ(item.value, expected[i].value) << i;
        // The rows carry no quantity, so one of each is given.
        EXPECT_EQ(item.quantity, 1) << i;
    }
    // This is logged when the item is read, not at load: the test above compares the full error
    // list right after loading the same text, and this message is not in it.
    EXPECT_TRUE(log.HasError("Requested value 'Diamonds' was not found in enum 'ItemType'"));
}

// Each bank is a sheet of its own, and useProductWithPurchasedCount says after how many purchases
// a row applies. Both banks have a row for count 0, so the count alone does not identify a row.
const char* const kBanks = R"({
  "soul": {"a": {"productId": 6001, "sku": "piggy_6001", "useProductWithPurchasedCount": 0, "lv": 1,
                 "saveMultiple": 0.1, "max": 10000, "piggyBankType": "SOUL"},
           "b": {"productId": 6002, "sku": "piggy_6002", "useProductWithPurchasedCount": 1, "lv": 2,
                 "piggyBankType": "SOUL"}},
  "crystal": {"c": {"productId": 6003, "sku": "piggy_6003", "useProductWithPurchasedCount": 0, "lv": 1,
                    "init": 500, "piggyBankType": "CRYSTAL"}}
})";

TEST(PiggyBankConfigTest, TheRowOfAPurchaseCountComesFromTheBankOfItsType) {
    const auto table = LoadTable<PiggyBankConfig>(kBanks);
    struct Case {
        PiggyBankType type;
        int32_t purchased;
        int32_t productId;  // 0: none
    };
    // The count must match exactly. After two soul purchases there is no row, and the last one is
    // not used again; the crystal bank runs out after one.
    const Case cases[] = {
        {PiggyBankType::SOUL, 0, 6001}, {PiggyBankType::SOUL, 1, 6002},   {PiggyBankType::SOUL, 2, 0},
        {PiggyBankType::CRYSTAL, 0, 6003}, {PiggyBankType::CRYSTAL, 1, 0},
    };
    for (const auto& c : cases) {
        const auto* row = table->GetPiggyBankItem(c.type, c.purchased);
        EXPECT_EQ(row == nullptr ? 0 : row->productId, c.productId) << static_cast<int>(c.type) << " " << c.purchased;
    }
    // A table that lacks a bank altogether answers null too, so a missing bank needs no handling
    // of its own.
    const auto crystalOnly = LoadTable<PiggyBankConfig>(R"({"crystal": {"c": {"productId": 1}}})");
    EXPECT_EQ(crystalOnly->GetPiggyBankItem(PiggyBankType::SOUL, 0), nullptr);
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("piggy_6001"), FinalSku("piggy_6002"), FinalSku("piggy_6003")}));
    // This overload takes a SKU and searches the banks without being told the type: 6003 is found
    // in the crystal bank.
    EXPECT_EQ(table->GetPiggyBankItem(FinalSku("piggy_6003"))->init, 500);
    EXPECT_EQ(table->GetPiggyBankItem(FinalSku("piggy_6009")), nullptr);
    EXPECT_EQ(table->GetPiggyBankItem(PiggyBankType::SOUL, 0)->saveMultiple, 0.1);
    EXPECT_EQ(table->GetPiggyBankItem(PiggyBankType::CRYSTAL, 0)->GetPiggyBankType(), PiggyBankType::CRYSTAL);
    // The type is stored as text and converted on request. An unknown name throws here, unlike the
    // reward types of the first purchase table, which fall back to Soul.
    PiggyBankItem unnamed;
    unnamed.piggyBankType = "GOLD";
    EXPECT_THROW(unnamed.GetPiggyBankType(), core::FormatError);
}

TEST(FlashSaleEventConfigTest, TimingItemsAndEnabledConditions) {
    // Item 7002 is written before 7001, and the second condition is disabled, to give the ordering
    // and filtering checks something to tell apart.
    const auto table = LoadTable<FlashSaleEventConfig>(R"({
      "info": {"0": {"minTimeAppear": 24, "maxTimeAppear": 48, "timeEnd": 72}},
      "conditions": {"1": {"id": 1, "conditionType": "SOUL_LESS_THAN", "conditionValue": 5000,
                           "itemIdBonusRate": [7001, 7002], "bonusRate": 0.1, "enable": true},
                     "2": {"id": 2, "conditionType": "LEVEL_MORE_THAN", "enable": false}},
      "items": {"b": {"productId": 7002, "sku": "flash_7002", "itemType": "Soul", "itemValue": 5000,
                      "itemQuantity": 1, "rate": 0.2},
                "a": {"productId": 7001, "sku": "flash_7001", "itemType": "RandomRune", "itemValue": 1,
                      "itemQuantity": 3, "rate": 0.05}}})");
    ASSERT_NE(table->GetFlashSaleTimeInfo(), nullptr);
    EXPECT_EQ(table->GetFlashSaleTimeInfo()->timeEnd, 72);
    // Only conditions with enable set are returned, so one of the two remains.
    const auto conditions = table->GetRateUpConditionInfos();
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0]->itemIdBonusRate, (std::vector<int32_t>{7001, 7002}));
    // The items come out in ascending order although the sheet starts with 7002; the SKUs on the
    // next line keep the order of the sheet.
    EXPECT_EQ(ProductIds(table->GetAllItemInfos()), (std::vector<int32_t>{7001, 7002}));
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("flash_7002"), FinalSku("flash_7001")}));
    const auto item = table->FindItem(FinalSku("flash_7001"))->GetItemInfo();
    EXPECT_EQ(item.type, ItemType::RandomRune);
    EXPECT_EQ(item.quantity, 3);
    // An empty table loads and has no timing, so the pointer must be checked before its hours are
    // read.
    EXPECT_EQ(LoadTable<FlashSaleEventConfig>("{}")->GetFlashSaleTimeInfo(), nullptr);
}

// One item per currency. Item 8002 is a random pet with values to draw from, and 8003 is a random
// pet without any.
const char* const kSale = R"({
  "time": {"event": {"startTime": "2025-11-20T00:00:00", "endTime": "2025-11-30T00:00:00"}},
  "items": {"1": {"productId": 8001, "sku": "sale_8001", "currency": "Cash", "itemType": "Crystal", "itemValue": 500,
                  "itemQuantity": 1},
            "2": {"productId": 8002, "sku": "sale_8002", "currency": "Crystal", "itemType": "RandomPet",
                  "itemValue": 1, "itemQuantity": 1, "itemRandomValue": [1, 2, 3]},
            "3": {"productId": 8003, "sku": "sale_8003", "currency": "Soul", "itemType": "RandomPet", "itemValue": 2},
            "4": {"productId": 8004, "sku": "sale_8004", "currency": "EventCoin", "itemType": "Soul", "itemValue": 7}}
})";

TEST(ShopBlackFridayConfigTest, OnlyCashItemsSellThroughTheStore) {
    const auto table = LoadTable<ShopBlackFridayConfig>(kSale);
    // Items priced in the game's own currencies get no entry in the SKU list, yet FindItem and
    // GetItemProductInfo below still reach them.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("sale_8001")}));
    EXPECT_EQ(table->FindItem(FinalSku("sale_8002"))->productId, 8002);
    EXPECT_EQ(table->GetItemProductInfo(8004)->itemValue, 7);
    EXPECT_EQ(table->GetItemProductInfo(8009), nullptr);
    EXPECT_EQ(ProductIds(table->GetListShopBlackFridayProductInfos()), (std::vector<int32_t>{8001, 8002, 8003, 8004}));
    EXPECT_EQ(table->GetTimeInfo()->GetEndTime().Day(), 30);
    EXPECT_EQ(LoadTable<ShopBlackFridayConfig>("{}")->GetTimeInfo(), nullptr);
    // A currency that is no enum member raises an error; it is not passed over like an item that
    // does not sell for cash.
    EXPECT_THROW(LoadTable<ShopBlackFridayConfig>(R"({"items": {"1": {"currency": "Gold"}}})")->GetAllSkus(),
                 core::FormatError);
}

TEST(ShopBlackFridayConfigTest, RandomPetsAreDrawnIntoCopiesAndTheRowsStayAsParsed) {
    const test_support::LogCapture log;
    const auto table = LoadTable<ShopBlackFridayConfig>(kSale);
    // The fixed seed makes the run repeatable. With three values drawn evenly, 60 rounds would
    // miss one of them with a chance of about 3 * (2/3)^60, far below one in a billion.
    platform::engine::Random menuRandom(7);
    std::set<int32_t> drawn;
    for (int i = 0; i < 60; ++i) {
        // The result holds all four items in sheet order, and only index 1, item 8002, may change
        // between rounds. The size is asserted because the rows are then read by index.
        const auto shown = table->RefreshRandomPet(menuRandom);
        ASSERT_EQ(shown.size(), 4u);
        drawn.insert(shown[1].itemValue);
        EXPECT_EQ(shown[0].itemValue, 500);
        EXPECT_EQ(shown[2].itemValue, 2);
        EXPECT_EQ(shown[3].itemValue, 7);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3}));
    // The stored row still has its parsed value after 60 draws. What a player was shown is
    // therefore only in the returned copies, and asking the table again does not give it.
    EXPECT_EQ(table->GetItemProductInfo(8002)->itemValue, 1);
    EXPECT_TRUE(log.HasError("The seasonal-sale item 8003 is a random pet without random values; it keeps the pet 2"));
}

TEST(ShopBlackFridayConfigTest, TheRemoteWindowReadsStrictlyOrIsTheEarliestDate) {
    struct Case {
        const char* value;
        const char* start;  // null: the earliest date
        const char* end;
    };
    // A date without a time is accepted. A text that does not split into two parts gives the
    // earliest date for both ends, so that such a window lies wholly in the past.
    const Case cases[] = {
        {"2025-11-20T00:00:00 | 2025-11-30T23:59:59", "2025-11-20T00:00:00", "2025-11-30T23:59:59"},
        {"2025-11-20|2025-11-30", "2025-11-20", "2025-11-30"},
        {"2025-11-20T00:00:00", nullptr, nullptr},
        {"a|b|c", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        platform::cloud::RemoteConfig remote;
        remote.SetDefaults({{std::string(FirebaseRemoteConfigUtils::SHOP_BLACK_FRIDAY_TIME), std::string(c.value)}});
        // The expected value goes through the strict parser as well, so the rows compare moments
        // in time and not texts.
        const auto start = c.start ? helpers::DateTimeText::ParseStrict(c.start) : helpers::DateTime::MinValue();
        const auto end = c.end ? helpers::DateTimeText::ParseStrict(c.end) : helpers::DateTime::MinValue();
        EXPECT_EQ(ShopBlackFridayConfig::GetEventStartTime(remote), start) << c.value;
        EXPECT_EQ(ShopBlackFridayConfig::GetEventEndTime(remote), end) << c.value;
    }
    platform::cloud::RemoteConfig unreadable;
    unreadable.SetDefaults({{std::string(FirebaseRemoteConfigUtils::SHOP_BLACK_FRIDAY_TIME),
                             std::string("20/11/2025|2025-11-30T00:00:00")}});
    // The text splits into two parts, but the strict reading refuses the day/month/year form that
    // IsValidTime accepts for a bundle. This throws, where a text that does not split yields the
    // earliest date.
    EXPECT_THROW(ShopBlackFridayConfig::GetEventStartTime(unreadable), core::FormatError);
    // Each end is parsed on its own, so an unreadable start leaves the end usable.
    EXPECT_EQ(ShopBlackFridayConfig::GetEventEndTime(unreadable).Day(), 30);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
