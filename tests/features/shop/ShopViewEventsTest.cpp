/*
 * Checks what showing a shop offer reports, by opening two kinds of offer and reading both
 * reporting channels. Each offer reaches the metric service through the injection binder. The test
 * then reads the hosted "view_item" event and the custom "shop_view_item" events from the rig, and
 * the view counts from the hero. Because the rig's hero and sink are shared by everything in a
 * test, the events of several showings add up in order.
 */
#include "features/shop/ShopViewEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/economy/Sku.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/ShopConfig.h"
#include "features/shop/FirstTopUp.h"
#include "features/shop/bundles/BundlePackageOffer.h"
#include "platform/inject/InjectionBinder.h"
#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;

const char* const kViewedShop = R"({
  "bundleCategories": {"1": {"category": "MAIN", "showType": "OneProduct"},
                       "2": {"category": "PET", "showType": "OneProduct"}},
  "shopBundles": {
    "a": {"productId": 301, "enable": true, "sku": "bundle_301", "name": "B301", "price": 4.99, "category": ["MAIN", "PET"]}}
})";

const char* const kViewedFirstTopUps = R"({
  "productInfos": {
    "901": {"productId": 901, "enable": true, "sku": "first_901", "name": "N901", "price": 0.99, "level": 1, "map": "NULL", "nameOfTableReward": "r"},
    "902": {"productId": 902, "enable": true, "sku": "first_902", "name": "N902", "price": 1.99, "level": 1, "map": "NULL", "nameOfTableReward": "r"},
    "903": {"productId": 903, "enable": true, "sku": "first_903", "name": "N903", "price": 2.99, "level": 1, "map": "NULL", "nameOfTableReward": "r"},
    "904": {"productId": 904, "enable": true, "sku": "first_904", "name": "N904", "price": 3.99, "level": 1, "map": "NULL", "nameOfTableReward": "r"}},
  "r": {"1": {"productId": 901, "rewardType": "Crystal", "rewardValue": 1, "order": 1}}
})";

// An offer's showing tells the hosted service which offer was seen and
// where, then the shop which products, each with its view count.
class ShopViewEventsTest : public testing::Test {
protected:
    // The aliasing constructor with an empty owner makes a shared_ptr that points at the rig's
    // metric without owning it, so releasing the binding never deletes a member. The rig has to
    // outlive the binder, which the member order below gives: members are destroyed in reverse.
    ShopViewEventsTest() {
        binder.Bind<services::Metric>().ToValue(std::shared_ptr<services::Metric>(std::shared_ptr<void>(), &rig.metric));
    }

    features::ShopCardServices Services() { return {&binder, nullptr, [this] { return rig.hero; }, {}}; }
    // Counts are kept per final SKU with the common prefix passed alongside, not per product id,
    // so a lookup by id would not find them.
    int32_t Views(const config::IProductInfo& product) const {
        return rig.hero->GetViewItemCount(product.GetFinalSku(), config::Sku::PREFIX());
    }
    // The "shop_view_item" events' item ids, oldest first (the engine
    // service's copy).
    std::vector<std::string> ViewedIds() const {
        std::vector<std::string> ids;
        for (const auto& event : rig.sink->Events())
            if (event.custom && event.name == "shop_view_item")
                for (const auto& param : event.params)
                    if (param.name == "item_id") ids.push_back(std::get<std::string>(param.value));
        return ids;
    }

    Rig rig;
    platform::inject::InjectionBinder binder;
};

TEST_F(ShopViewEventsTest, TheOneProductOfferReportsItsCategoryAndPlaceThenItsProduct) {
    // Product 301 belongs to both MAIN and PET. The offer is opened as PET, and PET is what must
    // be reported, so the category comes from the opening and not from the product's first entry.
    const auto shop = config_test::LoadTable<config::ShopConfig>(kViewedShop);
    const config::BundlePackageProductInfo& product = *shop->GetBundlePackageProductInfo(301);
    features::BundlePackageOffer offer({&product, "PET", "MainScene.Notify", {}, {}, dungeon::ShopTabType::None, {}},
                                       shop, Services());
    offer.OnShow();
    // The second showing is reported again: showings are not merged, hence "301" twice in the
    // list.
    offer.OnShow();
    EXPECT_EQ(*rig.HostedParamsOf("view_item"), (Rig::Params{{"item_id", std::string("PET")},
                                                             {"item_location_id", std::string("MainScene.Notify")}}));
    EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"301", "301"}));
    EXPECT_GT(Views(product), 0);
}

// Only the first three products of the list are reported, each once.
TEST_F(ShopViewEventsTest, TheFirstTopUpReportsItselfAtTheHubAndItsFirstThreeProducts) {
    const auto table = config_test::LoadTable<config::FirstTimePurchaseConfig>(kViewedFirstTopUps);
    // The list holds pointers into the table, so the table must stay alive while the offer is
    // used. All four rows have level 1 and are returned.
    const std::vector<const config::FirstTimePurchaseProductInfo*> list = table->GetProductInfos(1);
    ASSERT_EQ(list.size(), 4u);
    features::ShowFirstTimePurchasePackageInfoParameter offer(*list[0], list, [] {}, [] {}, Services());
    offer.OnShow();
    EXPECT_EQ(*rig.HostedParamsOf("view_item"),
              (Rig::Params{{"item_id", std::string("FirstTopup")}, {"item_location_id", std::string("MainScene")}}));
    EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"901", "902", "903"}));
    EXPECT_GT(Views(*list[2]), 0);
    // Index 2 is product 903, the last one reported, and index 3 is 904, the first one past the
    // cut, so the pair pins the limit from both sides.
    EXPECT_EQ(Views(*list[3]), 0);
}

}  // namespace GAME_FILE_LOCAL
