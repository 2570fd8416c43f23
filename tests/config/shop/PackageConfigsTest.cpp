/*
 * Loads three shop package tables from JSON text and checks which packages are offered, how they
 * are found and what they grant. For level-up packages and subscriptions, the load links each
 * product to a reward table by name and switches off a product that ends up without rewards.
 * Searches by SKU and the SKU lists then leave such products out, while some searches by product
 * id still reach them. Double experience packages carry their rewards in the product row itself
 * and are not switched off by the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "core/Errors.h"
#include "support/config/ProductIds.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::FinalSku;
using test_support::ProductIds;
using userdata::ItemType;

// Every top-level object besides productInfos is a reward table, named by nameOfTableReward, and
// two products may share one. The rows cover the edge cases: 3004 names a table that does not
// exist, 3005 is disabled, and 3000 comes last with the same level as 3002 to test ties.
const char* const kLevelUps = R"({
  "productInfos": {
    "3001": {"productId": 3001, "level": 5, "enable": true, "sku": "levelup_3001", "nameOfTableReward": "rewardsA"},
    "3002": {"productId": 3002, "level": 10, "enable": true, "sku": "levelup_3002", "nameOfTableReward": "rewardsB"},
    "3003": {"productId": 3003, "level": 20, "enable": true, "sku": "levelup_3003", "nameOfTableReward": "rewardsA"},
    "3004": {"productId": 3004, "level": 10, "enable": true, "sku": "levelup_3004", "nameOfTableReward": "missing"},
    "3005": {"productId": 3005, "level": 1, "enable": false, "sku": "levelup_3005", "nameOfTableReward": "rewardsA"},
    "3000": {"productId": 3000, "level": 10, "enable": true, "sku": "levelup_3000", "nameOfTableReward": "rewardsB"}
  },
  "rewardsA": {"1": {"level": 20, "rewardType": "Soul", "value": 3},
               "2": {"level": 0, "rewardType": "Crystal", "value": 1},
               "3": {"level": 20, "rewardType": "Crystal", "value": 2}},
  "rewardsB": {"1": {"level": 10.7, "rewardType": "Stamina", "value": "40"}}
})";

TEST(LevelUpPackageConfigTest, OfferedPackagesComeHighestLevelFirst) {
    const auto table = LoadTable<ShopNewLevelUpPackageConfig>(kLevelUps);
    struct Case {
        int32_t level;
        std::vector<int32_t> ids;
    };
    // A player sees the enabled packages whose level is at most their own. At 12 those are 3000
    // and 3002, both level 10, then 3001 at level 5; the tie goes to the lower product id. 3005
    // asks only for level 1 but is disabled, so level 4 sees nothing.
    const Case cases[] = {{4, {}}, {5, {3001}}, {12, {3000, 3002, 3001}}, {20, {3003, 3000, 3002, 3001}}};
    for (const auto& c : cases) EXPECT_EQ(ProductIds(table->GetProductInfosWithLevel(c.level)), c.ids) << c.level;
}

TEST(LevelUpPackageConfigTest, APackageWithoutRewardsIsSwitchedOffAtLoad) {
    // The capture has to exist before the load, because the missing reward table is reported while
    // loading.
    const test_support::LogCapture log;
    const auto table = LoadTable<ShopNewLevelUpPackageConfig>(kLevelUps);
    // Comparing the whole list shows that the disabled 3005 and the sound products log nothing.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Not found reward with table name |missing| of product has product id 3004"}));
    EXPECT_FALSE(table->ProductInfos().Find("3004")->enable);
    EXPECT_EQ(table->FindPackageProductInfoBySku(FinalSku("levelup_3004")), nullptr);
    EXPECT_EQ(table->FindPackageProductInfoByProductId(3004), nullptr);
    EXPECT_EQ(table->FindPackageProductInfoBySku(FinalSku("levelup_3005")), nullptr);
    EXPECT_EQ(table->FindPackageProductInfoBySku(FinalSku("levelup_3002"))->productId, 3002);
    EXPECT_EQ(table->FindPackageProductInfoByProductId(3003)->level, 20);
    // SKUs follow the order of the text, so 3000 comes last, and the two disabled products are
    // left out.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("levelup_3001"), FinalSku("levelup_3002"),
                                                             FinalSku("levelup_3003"), FinalSku("levelup_3000")}));
    EXPECT_TRUE(table->GetRewardInfos(3004).empty());
    EXPECT_TRUE(log.HasError("Not found reward with table name |missing| of product has product id 3004"));
    // An id with no product also gives an empty list, but its error names the product and not the
    // reward table.
    EXPECT_TRUE(table->GetRewardInfos(4000).empty());
    EXPECT_TRUE(log.HasError("Not found product info with product id: 4000"));
}

TEST(LevelUpPackageConfigTest, RewardListsSortByLevelThenKindAndReadAsSpreadsheetRows) {
    const auto table = LoadTable<ShopNewLevelUpPackageConfig>(kLevelUps);
    std::vector<int32_t> values;
    // The disabled 3005 still answers with its rewards. Sorted by level, the Crystal row at level
    // 0 comes first; the two rows at level 20 are then ordered by kind, Crystal before Soul, which
    // gives 1, 2, 3.
    for (const auto& row : table->GetRewardInfos(3005)) values.push_back(row.value);
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3}));
    const auto& b = table->GetRewardInfos(3002);
    ASSERT_EQ(b.size(), 1u);
    // Cells are converted loosely: 10.7 is cut to 10 and the text "40" becomes the number 40.
    EXPECT_EQ(b[0].level, 10);
    EXPECT_EQ(b[0].value, 40);
    EXPECT_EQ(b[0].GetReward().type, ItemType::Stamina);
    // The reward kind is parsed only when the sort has to break a tie. Both rows are at level 3,
    // so the unknown kind "Gold" is read and the load throws.
    EXPECT_THROW(LoadTable<ShopNewLevelUpPackageConfig>(
                     R"({"t": {"1": {"level": 3, "rewardType": "Soul"}, "2": {"level": 3, "rewardType": "Gold"}}})"),
                 core::FormatError);
    // With levels 3 and 4 there is no tie, so the same unknown kind gets through the load
    // unnoticed.
    EXPECT_NO_THROW(LoadTable<ShopNewLevelUpPackageConfig>(
        R"({"t": {"1": {"level": 3, "rewardType": "Soul"}, "2": {"level": 4, "rewardType": "Gold"}}})"));
    // A reward table has to be an object of rows, and a level has to be convertible to a number;
    // otherwise the load fails with a cast error.
    EXPECT_THROW(LoadTable<ShopNewLevelUpPackageConfig>(R"({"t": [1, 2]})"), core::InvalidCastError);
    EXPECT_THROW(LoadTable<ShopNewLevelUpPackageConfig>(R"({"t": {"1": {"level": "high"}}})"), core::InvalidCastError);
}

// All subscriptions share one reward table, and the productId in a row says whose it is. 2003
// names that table but owns no row in it, while 2004 names a table that does not exist.
const char* const kSubscriptions = R"({
  "productInfos": {
    "2002": {"productId": 2002, "day": 7, "enable": true, "sku": "sub_2002", "nameOfTableReward": "subs"},
    "2001": {"productId": 2001, "day": 30, "enable": true, "sku": "sub_2001", "nameOfTableReward": "subs",
             "dailyVideoTicket": 1},
    "2003": {"productId": 2003, "day": 7, "enable": true, "sku": "sub_2003", "nameOfTableReward": "subs"},
    "2004": {"productId": 2004, "day": 7, "enable": true, "sku": "sub_2004", "nameOfTableReward": "none"}
  },
  "subs": {"a": {"productId": 2001, "rewardType": "Crystal", "instantly": 300, "perDay": 100, "dayCount": 3},
           "b": {"productId": 2002, "rewardType": "Crystal", "instantly": 150, "perDay": 50, "dayCount": 7},
           "c": {"productId": 2001, "rewardType": "Soul", "instantly": 5000, "perDay": 1000, "dayCount": 99}}
})";

TEST(SubscribePackageConfigTest, ASubscriptionWithoutOwnRowsIsSwitchedOff) {
    const test_support::LogCapture log;
    const auto table = LoadTable<ShopNewSubscribePackageConfig>(kSubscriptions);
    // Only the missing table of 2004 is reported. 2003 is switched off too, but without an error.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Not found reward with table name |none| of product has product id 2004"}));
    EXPECT_EQ(ProductIds(table->GetProductInfos()), (std::vector<int32_t>{2001, 2002}));
    // The SKU list keeps the order of the text, 2002 before 2001, unlike the product list above.
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("sub_2002"), FinalSku("sub_2001")}));
    EXPECT_EQ(table->FindShopPackProductInfoBySku(FinalSku("sub_2003")), nullptr);
    EXPECT_EQ(table->FindShopPackProductInfoBySku(FinalSku("sub_2001"))->productId, 2001);
    EXPECT_TRUE(table->FindShopPackProductInfoBySku(FinalSku("sub_2001"))->HasDailyVideoTicket());
    EXPECT_FALSE(table->GetProductInfoWithProductId(2002)->HasDailyVideoTicket());
    // Disabled, but still found by its id.
    EXPECT_EQ(table->GetProductInfoWithProductId(2003)->productId, 2003);
    EXPECT_EQ(table->GetProductInfoWithProductId(2009), nullptr);
    // The lookup by id logs an error only for an id it does not hold; a disabled product is
    // returned as it is.
    EXPECT_TRUE(log.HasError("Not found subscription package with product id: 2009"));
}

TEST(SubscribePackageConfigTest, EveryDayOfTheProductPaysEachOwnRow) {
    const auto table = LoadTable<ShopNewSubscribePackageConfig>(kSubscriptions);
    const auto days = table->GetAllReward(2001);
    // A 30-day subscription has 31 entries: index 0 is the immediate payment and 1 to 30 are the
    // daily ones.
    ASSERT_EQ(days.size(), 31u);
    struct Case {
        size_t day;
        std::vector<int32_t> values;
    };
    // Day 0 pays the instantly amounts, 300 and 5000, and later days pay perDay. The dayCount of a
    // row has no effect: the Crystal row says 3 but still pays on days 4 and 30, and the Soul row
    // says 99 but the list ends with the product's 30 days.
    for (const Case& c : {Case{0, {300, 5000}}, Case{1, {100, 1000}}, Case{4, {100, 1000}}, Case{30, {100, 1000}}}) {
        std::vector<int32_t> values;
        for (const auto& item : days[c.day]) values.push_back(item.value);
        EXPECT_EQ(values, c.values) << c.day;
    }
    EXPECT_EQ(days[30][1].type, ItemType::Soul);
    // Product 2002 runs for 7 days, so day 7 still pays and day 8 is past the end and gives an
    // empty list.
    EXPECT_EQ(table->GetRewardInfo(2002, 7).size(), 1u);
    EXPECT_EQ(table->GetRewardInfo(2002, 0)[0].value, 150);
    EXPECT_TRUE(table->GetRewardInfo(2002, 8).empty());
    EXPECT_EQ(table->GetRewardInfos(2001).size(), 2u);
    // The capture starts only here, so the count of two below comes from the two failing calls,
    // one error each.
    const test_support::LogCapture log;
    EXPECT_TRUE(table->GetRewardInfos(2009).empty());
    EXPECT_TRUE(table->GetAllReward(2009).empty());
    EXPECT_EQ(log.CountErrors("Not found product info with product id: 2009"), 2);
}

TEST(DoubleExpPackageConfigTest, PackagesAreAlwaysOnOfferAndGrantTheirRewards) {
    const auto table = LoadTable<ShopDoubleExpPackageConfig>(R"({"productInfos": {
      "b": {"productId": 4002, "enable": false, "sku": "dexp_4002", "duration": 7, "crystal": 100, "soul": 0},
      "a": {"productId": 4001, "sku": "dexp_4001", "duration": 1, "crystal": 20, "soul": 500, "expTicket": 2}}})");
    // The product list puts 4001 first although the text lists 4002 first; the SKU list keeps the
    // order of the text.
    EXPECT_EQ(ProductIds(table->GetProductInfos()), (std::vector<int32_t>{4001, 4002}));
    EXPECT_EQ(table->GetAllSkus(), (std::vector<std::string>{FinalSku("dexp_4002"), FinalSku("dexp_4001")}));
    const auto* disabledInText = table->FindShopPackProductInfoBySku(FinalSku("dexp_4002"));
    ASSERT_NE(disabledInText, nullptr);
    // The text says enable is false, yet the loaded product is enabled, so these packages cannot
    // be withdrawn through that field.
    EXPECT_TRUE(disabledInText->enable);
    struct Case {
        const char* sku;
        std::vector<ItemType> types;
        std::vector<int32_t> values;
    };
    // Crystal and Soul are granted even when the amount is 0, as for dexp_4002, so a caller has to
    // expect an item with value 0. The ticket is added only for the package that sets expTicket.
    const Case cases[] = {{"dexp_4002", {ItemType::Crystal, ItemType::Soul}, {100, 0}},
                          {"dexp_4001", {ItemType::Crystal, ItemType::Soul, ItemType::ExpTicket}, {20, 500, 2}}};
    for (const auto& c : cases) {
        std::vector<ItemType> types;
        std::vector<int32_t> values;
        for (const auto& item : table->FindShopPackProductInfoBySku(FinalSku(c.sku))->GetReward()) {
            types.push_back(item.type);
            values.push_back(item.value);
            // The amount is carried in value, and quantity stays 1 for each item.
            EXPECT_EQ(item.quantity, 1);
        }
        EXPECT_EQ(types, c.types) << c.sku;
        EXPECT_EQ(values, c.values) << c.sku;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
