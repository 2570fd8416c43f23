/*
 * Tests one bundle offer as the shop's popup uses it: which products it can be paged through, what
 * its buttons send, when a purchase is refused and which rewards it lists. The fixture loads a
 * small shop table and listens to the show, buy and tooltip signals, writing each as a line of
 * text into one list. Clicks are therefore checked by the order and wording of those lines.
 * Purchases are recorded on the hero by the tests themselves, because a buy click only sends a
 * signal here.
 */
#include "features/shop/bundles/BundlePackageOffer.h"

#include <gtest/gtest.h>

#include <variant>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/TableFixtures.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "platform/inject/InjectionBinder.h"
#include "support/config/ManualClockScope.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

using dungeon::ShopTabType;

// Three equipment-tab bundles (one limited to a single purchase), an
// ancient and a seasonal pack, and two one-product offers.
const char* const kShop = R"({
  "bundleCategories": {"1": {"category": "MAIN", "showType": "OneProduct"}},
  "shopEquipment": {
    "a": {"productId": 201, "enable": true, "orderInShopPack": 1, "sku": "equip_201", "buyCount": 1, "category": ["MAIN"]},
    "b": {"productId": 202, "enable": true, "orderInShopPack": 2, "sku": "equip_202", "buyCount": 3, "category": ["MAIN"]},
    "c": {"productId": 203, "enable": true, "orderInShopPack": 3, "sku": "equip_203", "buyCount": 3}},
  "shopBundles": {
    "a": {"productId": 301, "enable": true, "sku": "bundle_ancient_301", "category": ["MAIN"]},
    "b": {"productId": 302, "enable": true, "sku": "bundle_302", "category": ["MAIN"]},
    "c": {"productId": 303, "enable": true, "sku": "shopblackfriday_303"}},
  "bundleRewards": {
    "1": {"bundleRewardId": 201, "rewardType": "Crystal", "rewardValue": 500, "order": 1},
    "2": {"bundleRewardId": 201, "rewardType": "RandomPet", "rewardValue": 4, "order": 2}}
})";

// The offer's browse clicks and buy clicks, heard.
class BundlePackageOfferTest : public testing::Test {
protected:
    BundlePackageOfferTest() {
        binder.Bind<features::ShowBundlePackageOneProductPopupSignal>().ToSingleton();
        binder.Get<features::ShowBundlePackageOneProductPopupSignal>()->AddListener(
            [this](const features::OneProductOffer& offer) {
                const auto& shown = std::get<features::ShowBundlePackageInfoParameter>(offer);
                // The category printed is the one carried by the signal, which need not be the one
                // the offer was opened with.
                heard.push_back(fmt::format("show {0} of {1} under {2}", shown.product->productId, shown.allPack.size(),
                                            shown.category));
            });
        binder.Bind<features::BuyBundlePackageSignal>().ToSingleton();
        binder.Get<features::BuyBundlePackageSignal>()->AddListener(
            [this](const config::BundlePackageProductInfo* p) { heard.push_back(fmt::format("buy {0}", p->productId)); });
        binder.Bind<dungeon::ShowTooltipPopupSignal>().ToSingleton();
        binder.Get<dungeon::ShowTooltipPopupSignal>()->AddListener(
            [this](const dungeon::ShowTooltipParameter& tip) { heard.push_back("tooltip " + tip.message); });
    }

    // Takes a zero-based position in the equipment list, where 0 is product 201 and 2 is 203, and
    // not a product id. The reference points into the table held by the fixture.
    const config::BundlePackageProductInfo& Equipment(std::size_t i) const { return *shop->ShopEquipment()[i]; }

    // Every offer is opened under MAIN, and only the product and the tab vary. The hero is fetched
    // through a callback, so a purchase recorded after the offer was made still counts.
    features::BundlePackageOffer Offer(const config::BundlePackageProductInfo& product, ShopTabType tab) {
        return features::BundlePackageOffer({&product, "MAIN", "Shop.PackTab", {}, {}, tab, {}}, shop,
                                            {&binder, nullptr, [this] { return &hero; }, {}});
    }

    test_support::ManualClockScope clock{"2026-05-01T00:00:00"};
    std::shared_ptr<const config::ShopConfig> shop = config_test::LoadTable<config::ShopConfig>(kShop);
    platform::inject::InjectionBinder binder;
    userdata::MainCharacterData hero;
    std::vector<std::string> heard;
};

TEST_F(BundlePackageOfferTest, TheBrowseListFollowsTheSkuThenTheTab) {
    const auto* ancient = shop->GetBundlePackageProductInfo(301);
    // Product 303 has no category and sits among the ordinary bundles in the table; its SKU is
    // what places it in the seasonal list.
    const auto* seasonal = shop->GetShopBlackFridayPackageProductInfos().front();
    struct Case {
        const config::BundlePackageProductInfo* product;
        ShopTabType tab;
        std::vector<int32_t> ids;
    };
    // The SKU is looked at first: 301 and 303 get their own lists even from the equipment tab. For
    // an ordinary product the tab decides, and both Crystal and None lead to the one-product
    // offers. Those include 301 but not 303, which has no category.
    const Case cases[] = {
        {ancient, ShopTabType::Equipment, {301}},          // the ancient packages whatever the tab
        {seasonal, ShopTabType::Equipment, {303}},         // the seasonal sale's
        {&Equipment(1), ShopTabType::Equipment, {201, 202, 203}},
        {&Equipment(1), ShopTabType::Crystal, {301, 302}},  // the one-product offers of shopBundles
        {&Equipment(1), ShopTabType::None, {301, 302}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ids;
        // Naming the offer keeps it alive while the loop walks its list.
        const features::BundlePackageOffer offer = Offer(*c.product, c.tab);
        for (const auto* row : offer.AllPack()) ids.push_back(row->productId);
        EXPECT_EQ(ids, c.ids) << c.product->productId << " from tab " << static_cast<int>(c.tab);
    }
}

TEST_F(BundlePackageOfferTest, PagingWrapsRoundAndKeepsTheBrowseList) {
    auto first = Offer(Equipment(0), ShopTabType::Equipment);
    first.OnShow();
    EXPECT_EQ(first.GetCurIndex(), 0);
    // Going back from index 0 wraps to index 2, product 203. The click only announces the
    // neighbour and leaves this offer at index 0, so the next click shows 202 and not 201.
    first.ClickPrevious();
    first.ClickNext();
    auto last = Offer(Equipment(2), ShopTabType::Equipment);
    last.OnShow();
    EXPECT_EQ(last.GetCurIndex(), 2);
    last.ClickNext();
    // Product 203 has no category, so its line ends empty although the offer was opened under
    // MAIN: the category is taken from the product being paged to.
    EXPECT_EQ(heard, (std::vector<std::string>{"show 203 of 3 under ", "show 202 of 3 under MAIN",
                                               "show 201 of 3 under MAIN"}));
    // Indexes one step outside the list wrap round as well: with three products, -1 gives index 2
    // and 3 gives index 0. The comparison is by address, so the table's own rows are returned.
    EXPECT_EQ(first.GetBundlePackageProductInfo(-1), &Equipment(2));
    EXPECT_EQ(first.GetBundlePackageProductInfo(3), &Equipment(0));
}

TEST_F(BundlePackageOfferTest, ABuyAtTheLimitOfThePeriodIsRefusedWithTheLimitText) {
    auto offer = Offer(Equipment(0), ShopTabType::Equipment);
    offer.ClickBuy();
    // Product 201 allows one purchase. The first click found a count of 0 and was let through;
    // after this the count is 1, equal to the limit, and the second click yields the tooltip
    // instead of a buy signal.
    hero.GetBundlePackageBoughtData().BoughtProduct(201);
    EXPECT_EQ(offer.PurchasedCount(), 1);
    EXPECT_TRUE(offer.IsReachedLimit());
    offer.ClickBuy();
    EXPECT_EQ(heard, (std::vector<std::string>{"buy 201", "tooltip PURCHASE_LIMITED"}));
    // The purchase record is keyed by the product id written as text.
    EXPECT_EQ(hero.GetBundlePackageBoughtData().bought.Find("201") != nullptr, true);
}

TEST_F(BundlePackageOfferTest, TheRewardsAreTheRowsOfTheProductInOrder) {
    // Reward rows are matched by bundleRewardId equal to the product id, here 201. The result is
    // copied out, so it stays valid after the temporary offer is gone.
    const auto items = Offer(Equipment(0), ShopTabType::Equipment).ItemInfos();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type, userdata::ItemType::Crystal);
    EXPECT_EQ(items[0].value, 500);
    EXPECT_EQ(items[1].type, userdata::ItemType::RandomPet);
    // Product 202 has no reward rows, which gives an empty list and not an error.
    EXPECT_TRUE(Offer(Equipment(1), ShopTabType::Equipment).ItemInfos().empty());
}

}  // namespace GAME_FILE_LOCAL
