/*
 * Loads the shipped shop, vendor, package and reward tables and pins the answers their getters
 * give: product ids in order, row counts and a few single values. A small helper finds each
 * table's text by its class name and parses it. The clock is fixed before the first load, because
 * ShopConfig settles some of its lists while it parses, and one log capture spans the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopVendorConfig.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ProductIds.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using test_support::ProductIds;
using test_support::ShippedTableText;

// Looks the text up by T::Type().className, so T must be a table class whose name there matches a
// shipped table. It runs a load on each call; a table asked more than once is kept in a local.
template <class T>
std::shared_ptr<T> Shipped() {
    return config_test::LoadTable<T>(ShippedTableText(std::string(T::Type().className)));
}

// What the shop's screens ask of the shipped tables, on a day inside every
// window the content writes.
TEST(ShippedShopTablesTest, TheShopOffersWhatTheContentPlanSells) {
    // Must stand before the ShopConfig load: the category lists keep the bundles whose window is
    // open at that moment, so another date could change the ids expected below.
    const test_support::ManualClockScope clock("2026-06-01T12:00:00");
    const test_support::LogCapture log;
    const auto shop = Shipped<ShopConfig>();
    EXPECT_EQ(ProductIds(shop->GetListShopCrystalProductInfos()), (std::vector<int32_t>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(shop->GetListShopTreasureProductInfos().size(), 17u);
    EXPECT_EQ(shop->GetCategoryId("MAIN"), 1);
    EXPECT_EQ(shop->GetCategoryId("accessory"), 7);
    EXPECT_EQ(ProductIds(shop->GetBundlePackageProductInfosWithCategory("MAIN")), (std::vector<int32_t>{1101, 1102}));
    EXPECT_EQ(ProductIds(shop->GetListBundlePackageProductShowOne()),
              (std::vector<int32_t>{1101, 1102, 1103, 1104, 1105, 1106, 1120, 1121, 1122, 1123, 1124, 1125}));
    // The cosmetic gallery's bundles, offered one at a time.
    EXPECT_EQ(ProductIds(shop->GetBundlePackageProductInfosWithCategory("costume")),
              (std::vector<int32_t>{1120, 1121, 1122, 1123, 1124, 1125}));
    EXPECT_EQ(ProductIds(shop->GetAncientPackageProductInfos()), (std::vector<int32_t>{1103}));
    EXPECT_EQ(ProductIds(shop->GetRunePackageProductInfos()), (std::vector<int32_t>{1105}));
    EXPECT_EQ(shop->GetShopBlackFridayPackageProductInfos().size(), 8u);
    // A lower bound: bundle 1103 may gain rewards without touching this test, but may not fall
    // below four.
    EXPECT_GE(shop->GetBundlePackageRewardInfos(1103).size(), 4u);
    EXPECT_EQ(shop->ShopLimitedTime().size(), 1u);

    const auto vendor = Shipped<ShopVendorConfig>();
    EXPECT_EQ(vendor->GetListShopVendorProductInfos(1).size(), 12u);
    EXPECT_EQ(vendor->GetListShopVendorProductInfos(15).size(), 4u);
    EXPECT_EQ(vendor->GetListShopVendorProductInfos(60).size(), 6u);
    EXPECT_EQ(vendor->GetShopVendorRefreshInfo().cooldown, 3600);

    // The order is part of the check: 3002 comes before 3001, so this is not a list by rising id.
    // The temporary table lives until the end of the full expression, long enough for its rows to
    // be read.
    EXPECT_EQ(ProductIds(Shipped<ShopNewLevelUpPackageConfig>()->GetProductInfosWithLevel(20)), (std::vector<int32_t>{3002, 3001}));
    const auto subscriptions = Shipped<ShopNewSubscribePackageConfig>();
    EXPECT_EQ(subscriptions->GetAllReward(2001).size(), 31u);
    EXPECT_TRUE(subscriptions->GetProductInfoWithProductId(2001)->HasDailyVideoTicket());
    EXPECT_EQ(Shipped<ShopDoubleExpPackageConfig>()->GetProductInfos().size(), 3u);
    EXPECT_EQ(ProductIds(Shipped<FirstTimePurchaseConfig>()->GetProductInfos(15)), (std::vector<int32_t>{5003, 5001, 5002}));
    const auto banks = Shipped<PiggyBankConfig>();
    EXPECT_EQ(banks->GetPiggyBankItem(userdata::PiggyBankType::CRYSTAL, 1)->productId, 6004);
    EXPECT_EQ(Shipped<FlashSaleEventConfig>()->GetAllItemInfos().size(), 8u);
    EXPECT_TRUE(Shipped<ShopBlackFridayConfig>()->GetAllSkus().empty());
    EXPECT_FALSE(Shipped<TutorialRewardConfig>()->GetPrepareItemInfos(4).empty());
    EXPECT_EQ(Shipped<FacebookRewardConfig>()->GetShareRewardInfo(7)->value, 10);
    // Checked last so that it covers the loads and queries above; the captured text is printed on
    // failure.
    EXPECT_TRUE(log.Problems().empty()) << log.Text();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
