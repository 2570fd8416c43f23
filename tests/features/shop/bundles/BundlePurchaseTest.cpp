/*
 * Runs the grant of a bought bundle and the start of a buy against a one-pack shop table and a
 * bare hero. The fixture's listeners append a line of text to shop.heard for each signal, so one
 * comparison checks content and order together. Each command is built anew over the same hero,
 * table and previewed looks, so what one Execute leaves in the hero is still there for the next.
 */
#include "features/shop/bundles/BundlePurchase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/TableFixtures.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "features/companions/CompanionsSignals.h"
#include "features/shop/ShopResultSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "support/features/HeardShopPurchases.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

// A seasonal pack whose rewards are crystals, a random pet and random
// equipment.
const char* const kShop = R"({
  "shopBundles": {"a": {"productId": 401, "enable": true, "sku": "shopblackfriday_401", "buyCount": 2}},
  "bundleRewards": {
    "1": {"bundleRewardId": 401, "rewardType": "Crystal", "rewardValue": 300, "order": 1},
    "2": {"bundleRewardId": 401, "rewardType": "RandomPet", "rewardValue": 4, "order": 2},
    "3": {"bundleRewardId": 401, "rewardType": "RandomEquipment", "rewardValue": 12, "order": 3}}
})";

// The grant and the signals after it, heard; the hero's seasonal sale holds
// the pack.
class BundlePurchaseTest : public testing::Test {
protected:
    BundlePurchaseTest() {
        shop.HearAs<features::UpdatePetListInventorySignal>("pet list");
        shop.HearAs<features::OnBuyShopBlackFridayPackSuccessSignal>("seasonal pack sold");
        shop.Hear<features::OnBuyBundlePackageSuccessSignal>(
            [this](const std::shared_ptr<const config::BundlePackageProductInfo>& p) {
                shop.heard.push_back(fmt::format("bought {0}", p->productId));
            });
        // The pack goes in as unsold under the bundle's id, so the soldOut flag the grant test
        // reads at its end was raised by the command.
        hero.GetShopBlackFridayData().packsData.push_back({401, false, 0});
        // The looks differ from the reward values (4 for the pet, 12 for the equipment), so a look
        // that reaches an item cannot be mistaken for an amount.
        previewed->SetPetVisualId(7);
        previewed->SetVisualId(config::EquipmentType::WEAPON, {31, 32});
    }

    // Without doubling the event config is null. With it, the event spans 2020 to 2099, so it is
    // running on the real clock. The command captures the fixture and must not outlive it.
    features::BuyBundlePackageSuccessCmd Command(bool doubled) {
        auto doubleValue = doubled ? config_test::LoadTable<config::DoublePackageValueEventConfig>(
                                         R"({"info": {"1": {"id": 1, "startTime": "2020-01-01T00:00:00", "endTime": "2099-01-01T00:00:00"}}})")
                                   : nullptr;
        return features::BuyBundlePackageSuccessCmd(features::BuyBundlePackageSuccessCmd::Services{
            .grant = {[this] { return &hero; }, shop.purchase.addReward},
            .shop = table,
            .doubleValue = doubleValue,
            .previewed = previewed,
            .bought = shop.binder.Get<features::OnBuyBundlePackageSuccessSignal>(),
            .petList = shop.binder.Get<features::UpdatePetListInventorySignal>(),
            .seasonalPackBought = shop.binder.Get<features::OnBuyShopBlackFridayPackSuccessSignal>(),
        });
    }

    std::shared_ptr<const config::ShopConfig> table = config_test::LoadTable<config::ShopConfig>(kShop);
    test_support::HeardShopPurchases shop;
    userdata::MainCharacterData hero;
    std::shared_ptr<app::BundlePackageRewardVisualInfo> previewed =
        std::make_shared<app::BundlePackageRewardVisualInfo>();
};

TEST_F(BundlePurchaseTest, TheGrantCountsThePurchaseAndGivesTheRewardsWithThePreviewedLooks) {
    // A second listener on the grant's signal keeps the parameter itself, because the heard text
    // does not show the preferred looks.
    std::vector<std::shared_ptr<app::AddRewardParameter>> rewards;
    shop.binder.Get<app::AddRewardFromItemInfoSignal>()->AddListener(
        [&rewards](const std::shared_ptr<app::AddRewardParameter>& p) { rewards.push_back(p); });
    // The table hands out a pointer to its own row, while the command takes a shared pointer, so
    // the row is copied into an object of its own.
    const auto product =
        std::make_shared<const config::BundlePackageProductInfo>(*table->GetBundlePackageProductInfo(401));
    Command(false).Execute(product);
    // The grants follow the rewards' order column with their values 300, 4 and 12. The purchase
    // signals come after them, so a listener to those finds the rewards already granted.
    EXPECT_EQ(shop.heard, (std::vector<std::string>{"grant 1 300 from Shop.FirstTopUp as 27 with the popup",
                                                    "grant 15 4 from Shop.FirstTopUp as 27 with the popup",
                                                    "grant 8 12 from Shop.FirstTopUp as 27 with the popup",
                                                    "bought 401", "pet list", "seasonal pack sold"}));
    // One signal carries the three items. Item 0 is the crystals, item 1 the pet and item 2 the
    // equipment.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->ItemInfos[1]->petVisualIdPrefer, 7);
    EXPECT_EQ(rewards[0]->ItemInfos[2]->equipmentVisualIdPrefer, (std::vector<int32_t>{31, 32}));
    EXPECT_EQ(hero.GetBundlePackageBoughtData().GetPurchasedCount(401), 1);
    EXPECT_TRUE(hero.GetShopBlackFridayData().packsData[0].soldOut);

    // While the double-value event runs, each reward is doubled.
    shop.heard.clear();
    Command(true).Execute(product);
    // 300 doubled is 600. The list was cleared first, so index 0 is this second grant.
    EXPECT_EQ(shop.heard[0], "grant 1 600 from Shop.FirstTopUp as 27 with the popup");
    EXPECT_EQ(hero.GetBundlePackageBoughtData().GetPurchasedCount(401), 2);
    // The count is stored under the product id written as text.
    EXPECT_EQ(*hero.GetBundlePackageBoughtData().bought.Find("401"), 2);
}

TEST_F(BundlePurchaseTest, ABuyAtThePeriodsLimitSaysSoAndStartsNoPurchase) {
    std::vector<std::string> failures;
    auto failure = std::make_shared<features::BuyBundlePackageFailureSignal>();
    failure->AddListener([&failures](const std::string& message) { failures.push_back(message); });
    // Two of the services are null, so a refused buy has to end without them.
    features::BuyBundlePackageCmd buy({nullptr, [this] { return &hero; }, nullptr, failure});
    const config::BundlePackageProductInfo& product = *table->GetBundlePackageProductInfo(401);
    // The table's buyCount is 2, so two recorded purchases use up the period and the next buy is
    // the first one over.
    hero.GetBundlePackageBoughtData().BoughtProduct(401);
    hero.GetBundlePackageBoughtData().BoughtProduct(401);
    buy.Execute(&product);
    EXPECT_EQ(failures, std::vector<std::string>{"PURCHASE_LIMITED"});
    EXPECT_EQ(hero.GetViewItemCount(product.GetFinalSku(), ""), 0) << "no checkout counted";
}

}  // namespace GAME_FILE_LOCAL
