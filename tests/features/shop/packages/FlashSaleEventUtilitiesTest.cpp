/*
 * Checks the flash sale's timing, its draw of items and the commands that buy from it. The fixture
 * gives a hero and a small table to the utilities, with the time and the random generator passed
 * in, so no test waits on a clock. Refresh writes the end time, the next time and the drawn items
 * into the hero's sale data, and the other calls read them back from there. The purchase test
 * stands apart from the fixture: it runs the commands against a rig that records metric events,
 * and collects tooltips in a list.
 */
#include "features/shop/packages/FlashSaleEventUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/ShopProductRows.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/engine/Random.h"
#include "support/services/ProgressionRig.h"
#include "support/ui/GameNoticeWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

// A sale of 8 hours every 24 to 48 hours, over seven items (one never
// drawn).
const char* const kFlashSale = R"({
  "info": {"1": {"minTimeAppear": 24, "maxTimeAppear": 48, "timeEnd": 8}},
  "conditions": {},
  "items": {
    "1": {"productId": 1, "sku": "flash_1", "enable": true, "rate": 1},
    "2": {"productId": 2, "sku": "flash_2", "enable": true, "rate": 1},
    "3": {"productId": 3, "sku": "flash_3", "enable": true, "rate": 1},
    "4": {"productId": 4, "sku": "flash_4", "enable": true, "rate": 1},
    "5": {"productId": 5, "sku": "flash_5", "enable": true, "rate": 1},
    "6": {"productId": 6, "sku": "flash_6", "enable": true, "rate": 1},
    "7": {"productId": 7, "sku": "flash_7", "enable": true, "rate": 0}}
})";

// The hero comes from the inherited world, and each test gets a fresh one, so a sale drawn in one
// test is not seen by the next.
class FlashSaleEventUtilitiesTest : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    FlashSaleEventUtilitiesTest() {
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        tables.MapConfig<config::FlashSaleEventConfig>(kFlashSale);
    }

    // The reader returns nothing for every name, so the sale text mapped in the constructor is the
    // only table content given here.
    config::ConfigManager tables{config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                 "1.0"};
    // A fixed seed makes each run draw the same. The checks still use ranges and sets, so they do
    // not hang on one sequence.
    platform::engine::Random generator{7};
    // In seconds: the tests add 8 * 3600 for eight hours.
    static constexpr int64_t kNow = 1'800'000'000;
};

// A drawn sale runs 8 hours, pauses until its next time, then may come
// again; a hero who never had one may have one now.
TEST_F(FlashSaleEventUtilitiesTest, TheSaleRunsItsHoursThenPausesUntilItsNextTime) {
    // Has to come before Refresh, which ends the never-drawn state.
    EXPECT_TRUE(features::FlashSaleEventUtilities::IsEnableEvent(hero, kNow)) << "never drawn";
    features::FlashSaleEventUtilities::Refresh(hero, tables, kNow, generator);
    const userdata::FlashSaleEventData& sale = hero.GetFlashSaleEventData();
    EXPECT_EQ(sale.endTime, kNow + 8 * 3600);
    // Both bounds count from the draw, not from the sale's end, so at least 24 - 8 = 16 hours lie
    // between a sale and the next. The lower bound is included, the upper one is not.
    EXPECT_GE(sale.nexTimeAppear, kNow + 24 * 3600);
    EXPECT_LT(sale.nexTimeAppear, kNow + 48 * 3600);
    struct Case {
        int64_t at;
        bool open;
    };
    // Both edges belong to the open side: the sale is open at second 28800 after the draw and
    // closed at 28801, then open again exactly at its next time.
    const Case cases[] = {
        {kNow, true}, {kNow + 8 * 3600, true}, {kNow + 8 * 3600 + 1, false},
        {sale.nexTimeAppear - 1, false}, {sale.nexTimeAppear, true},
    };
    for (const Case& c : cases) EXPECT_EQ(features::FlashSaleEventUtilities::IsEnableEvent(hero, c.at), c.open) << c.at;
}

// Six distinct items of positive rate, listed in draw order; a new draw
// forgets what was bought.
TEST_F(FlashSaleEventUtilitiesTest, ARefreshDrawsSixItemsAndForgetsThePurchases) {
    // Without a purchase beforehand, the empty list below would prove nothing about Refresh.
    hero.GetFlashSaleEventData().BoughtItem(3);
    features::FlashSaleEventUtilities::Refresh(hero, tables, kNow, generator);
    const userdata::FlashSaleEventData& sale = hero.GetFlashSaleEventData();
    ASSERT_EQ(sale.itemIds.size(), 6u);
    // Item 7 has rate 0, which leaves six candidates for six places. With the size checked above,
    // equal sets also rule out a duplicate.
    EXPECT_EQ(std::set<int32_t>(sale.itemIds.begin(), sale.itemIds.end()), (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(sale.itemHasBought.empty());
    std::vector<int32_t> listed;
    for (const auto* item : features::FlashSaleEventUtilities::GetFlashSaleItemInfos(
             hero, *tables.GetConfig<config::FlashSaleEventConfig>()))
        listed.push_back(item->productId);
    // Compared as vectors, so the order counts too; the set above ignores it.
    EXPECT_EQ(listed, sale.itemIds);
}

// An item bought in the running sale is sold out; the ore-rune bundle asks
// the store first and reports nothing the store refuses.
TEST(FlashSalePurchasesTest, ASoldOutItemIsRefusedAndARefusedBundleNotReported) {
    test_support::ProgressionRig rig;
    const auto tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::vector<std::string> tips;
    tooltip->AddListener([&tips](const dungeon::ShowTooltipParameter& tip) { tips.push_back(tip.message); });
    // The metric pointer shares ownership with an empty pointer, so it never deletes the rig's
    // member. The rig is declared first and outlives it.
    const features::PackagePurchaseServices services{nullptr, [&rig] { return rig.hero; },
                                                     std::shared_ptr<services::Metric>(std::shared_ptr<void>(), &rig.metric)};
    config::FlashSaleItemInfo item;
    item.productId = 4;
    item.sku = "flash_4";
    features::BuyFlashSaleItemCmd(services, tooltip).Execute(&item);
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(std::get<std::string>(*rig.ParamOf("shop_begin_checkout", "item_category")), "flash_sale");
    rig.hero->GetFlashSaleEventData().BoughtItem(4);
    // Counted after the first checkout, so both refusals below must leave the number unchanged.
    const std::size_t sent = rig.Names().size();
    features::BuyFlashSaleItemCmd(services, tooltip).Execute(&item);
    EXPECT_EQ(tips, (std::vector<std::string>{"SHOP_VENDOR_ITEM_SOLD_OUT"}));
    EXPECT_EQ(rig.Names().size(), sent);

    config::FlashSaleOreRuneBundleProductInfo bundle;
    bundle.sku = "orerune_1";
    features::BuyFlashSaleOreRuneBundleCmd(services).Execute(&bundle);
    EXPECT_EQ(rig.Names().size(), sent);
}

}  // namespace GAME_FILE_LOCAL
