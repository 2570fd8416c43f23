/*
 * Drives the automatic bundle offers from the trigger test to the popup. A test asks for a
 * category; the fixture builds the matching notice, checks it against the main scene and, if it
 * offers itself, processes and shows it, which fires a popup signal whose listener notes what was
 * shown. Whether the next request succeeds depends on state kept outside the notice: stored
 * preferences, the hero's purchases, the last loss, the remote switch and the manual clock. The
 * preference store and the loss manager are installed globally, so the fixture removes them again
 * at the end.
 */
#include "features/shop/bundles/BundlePackageNotify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/ShopConfig.h"
#include "core/Service.h"
#include "features/shop/BundlePackageOneProductNotifyManager.h"
#include "features/shop/bundles/BundlePackageOffer.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/config/ManualClockScope.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/ui/GameNoticeWorld.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Categories offering themselves on the main scene, a daily pair and a
// trio, two sharing the screen's hourly slot, one after a loss and one
// whose bundle goes on sale tomorrow.
const char* const kOfferShop = R"({
  "bundleCategories": {
    "1": {"category": "DAILY", "triggers": ["MAIN"], "showType": "OneProduct"},
    "2": {"category": "TRIO", "triggers": ["MAIN"], "showType": "ThreeProduct"},
    "3": {"category": "HOURLY_A", "triggers": ["GLOBAL_INTERVAL=3600"], "showType": "OneProduct"},
    "4": {"category": "HOURLY_B", "triggers": ["GLOBAL_INTERVAL=3600"], "showType": "OneProduct"},
    "5": {"category": "LOST", "triggers": ["LOSE=1_1_NORMAL;1_5_NORMAL"], "showType": "OneProduct"},
    "6": {"category": "LATER", "triggers": ["MAIN"], "showType": "OneProduct"},
    "7": {"category": "NEVER", "showType": "OneProduct"}},
  "shopBundles": {
    "a": {"productId": 12, "enable": true, "sku": "b12", "buyCount": 5, "category": ["DAILY"]},
    "b": {"productId": 11, "enable": true, "sku": "b11", "buyCount": 1, "category": ["DAILY"]},
    "c": {"productId": 21, "enable": true, "sku": "b21", "buyCount": 1, "category": ["TRIO"]},
    "d": {"productId": 22, "enable": true, "sku": "b22", "buyCount": 1, "category": ["TRIO"]},
    "e": {"productId": 23, "enable": true, "sku": "b23", "buyCount": 1, "category": ["TRIO"]},
    "f": {"productId": 24, "enable": true, "sku": "b24", "buyCount": 1, "category": ["TRIO"]},
    "g": {"productId": 31, "enable": true, "sku": "b31", "buyCount": 9, "category": ["HOURLY_A", "HOURLY_B", "LOST", "NEVER"]},
    "h": {"productId": 61, "enable": true, "sku": "b61", "buyCount": 9, "category": ["LATER"],
          "startTime": "2026-05-02T00:00:00", "endTime": "2027-01-01T00:00:00"}}
})";

// The offers on a manual clock from Friday 2026-05-01 10:00 UTC; a
// one-product offer's popup runs its showing (which marks the category
// shown today), a three-product one's is only heard.
class AutomaticBundleOffers : public testing::Test, protected test_support::GameNoticeWorld {
protected:
    AutomaticBundleOffers() {
        // Only a raw pointer to a member is handed over, so the destructor has to clear it before
        // the member goes away.
        helpers::PlayerPrefsX::SetStore(&preferences);
        configs->MapConfig<config::ShopConfig>(kOfferShop);
        signals.Bind<config::ConfigManager>().ToValue(configs);
        remote->SetDefaults(config::FirebaseRemoteConfigUtils::Defaults());
        signals.Bind<platform::cloud::RemoteConfig>().ToValue(remote);
        // Registers the very object the tests hold, so a loss reported through the member is seen
        // by the notices, and their reset of it is seen by the tests.
        core::Service::Set(lost);
        signals.Bind<features::ShowBundlePackageOneProductPopupSignal>().ToSingleton();
        signals.Get<features::ShowBundlePackageOneProductPopupSignal>()->AddListener(
            [this](const features::OneProductOffer& offer) {
                // This signal's payload is a variant; std::get throws if an offer of another kind
                // arrives, which would fail the test.
                const auto& bundle = std::get<features::ShowBundlePackageInfoParameter>(offer);
                heard.push_back(bundle.category + " " + std::to_string(bundle.product->productId) + " from " +
                                bundle.shownFrom);
                // Building the offer and running its showing here stands in for the popup. Without
                // it no one-product category would be marked as shown, and the once-a-day checks
                // would see repeated offers.
                features::BundlePackageOffer(bundle, configs->GetConfig<config::ShopConfig>(),
                                             {&signals, configs, [this] { return &hero; }, {}})
                    .OnShow();
            });
        signals.Bind<ui::ShowBundlePackageThreeProductPopupSignal>().ToSingleton();
        signals.Get<ui::ShowBundlePackageThreeProductPopupSignal>()->AddListener(
            [this](const std::shared_ptr<ui::AbsShowPackageThreeProductParameter>& shown) {
                // The three-product popup is noted with the number of products it is given, which
                // may exceed three: TRIO hands over four.
                heard.push_back(shown->Category() + " x" + std::to_string(shown->BundlePackageProductInfos().size()));
            });
    }
    ~AutomaticBundleOffers() override {
        core::Service::Unset<features::BundlePackageOneProductNotifyManager>();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    // A new notice is built for every request, so whatever must be remembered between two requests
    // cannot live in the notice itself. The category's showType picks the class.
    std::shared_ptr<features::AbsBundlePackageProductNotify> Notice(const std::string& category) {
        const auto row = configs->GetConfig<config::ShopConfig>()->GetBundlePackageCategoryInfo(category);
        if (row.GetBundleCategoryType() == config::BundleCategoryType::ThreeProduct)
            return std::make_shared<features::BundlePackageThreeProductNotify>(category, sources);
        return std::make_shared<features::BundlePackageOneProductNotify>(category, sources);
    }
    // Tests the category on the main scene and, when it offers itself,
    // shows its offer as the notice queue does.
    bool Offered(const std::string& category) {
        const auto notice = Notice(category);
        // A refusal returns before anything is shown, so it adds nothing to the heard list and
        // does not use up the category's day.
        if (!notice->IsNotify("Main")) return false;
        notice->Process([] {}, [] {});
        notice->Show();
        return true;
    }
    // Records a purchase directly, without going through the buy flow; one call counts as one
    // purchase.
    void Buy(int32_t productId) { hero.GetBundlePackageBoughtData().BoughtProduct(productId); }

    test_support::ManualClockScope clock{"2026-05-01T10:00:00"};
    test_support::MemoryPreferenceStore preferences;
    std::shared_ptr<platform::cloud::RemoteConfig> remote = std::make_shared<platform::cloud::RemoteConfig>();
    std::shared_ptr<features::BundlePackageOneProductNotifyManager> lost =
        std::make_shared<features::BundlePackageOneProductNotifyManager>();
    std::vector<std::string> heard;
};

TEST_F(AutomaticBundleOffers, AOneProductCategoryOffersItsFirstProductOnceAUtcDay) {
    EXPECT_TRUE(Offered("DAILY"));
    // The limit follows the calendar day and not a span of 24 hours: one second before midnight is
    // still refused, and midnight itself, only 14 hours after the first showing, is accepted.
    clock.Set("2026-05-01T23:59:59");
    EXPECT_FALSE(Offered("DAILY")) << "skipped for the rest of the day";
    clock.Set("2026-05-02T00:00:00");
    EXPECT_TRUE(Offered("DAILY"));
    // Product 12 is written first in the table, yet 11 is offered, so a category's first product
    // is not simply the first one in the file.
    EXPECT_EQ(heard, (std::vector<std::string>{"DAILY 11 from MainScene.Notify", "DAILY 11 from MainScene.Notify"}));
}

TEST_F(AutomaticBundleOffers, AThreeProductCategoryHidesForTheDayOnlyWhileItsSkipIsOn) {
    EXPECT_TRUE(Offered("TRIO"));
    EXPECT_TRUE(Offered("TRIO")) << "showing it does not skip it";
    // The skip consists of two stored values, a time and a switch, both keyed by the category
    // name. The switch stays on below, but the next day the stored time is no longer today's and
    // the offer returns.
    helpers::PlayerPrefsX::SetInt("lastTimeBundlePackageAllProduct_TRIO", helpers::TimeUtils::CurrentTimeInSecond());
    helpers::PlayerPrefsX::SetBool("bundlePackageAllProductSkip_TRIO", true);
    EXPECT_FALSE(Offered("TRIO"));
    clock.Set("2026-05-02T08:00:00");
    EXPECT_TRUE(Offered("TRIO"));
    EXPECT_EQ(heard, (std::vector<std::string>{"TRIO x4", "TRIO x4", "TRIO x4"}));
}

// A one-product category looks at its first product only; a three-product
// one at the three it shows.
TEST_F(AutomaticBundleOffers, ACategoryAtItsBuyLimitIsNotOffered) {
    // Product 11 allows one purchase, so this single buy exhausts it, while 12 still has all five
    // left and does not save the category.
    Buy(11);
    EXPECT_FALSE(Offered("DAILY")) << "its first product is sold out, the second is not";
    Buy(21);
    Buy(22);
    // Product 23 is still available, and one open product among the first three is enough. Once it
    // is sold too, 24 remains but does not count.
    EXPECT_TRUE(Offered("TRIO"));
    Buy(23);
    EXPECT_FALSE(Offered("TRIO")) << "the fourth product is never shown";
}

TEST_F(AutomaticBundleOffers, TheWeeklyResetOffersASoldOutCategoryAgain) {
    Buy(11);
    // Since nothing was shown here, the day is not marked, and the last check can succeed on the
    // same day once the count is reset.
    EXPECT_FALSE(Offered("DAILY"));
    userdata::BundlePackageBoughtData& bought = hero.GetBundlePackageBoughtData();
    // Clears the counts that the buy limits are measured against and stamps the reset time, while
    // the record that 11 was ever bought is kept.
    bought.ResetPurchasedCount(helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_EQ(bought.GetLastResetTime(), helpers::TimeUtils::CurrentTimeInSecond());
    EXPECT_TRUE(bought.HasBoughtProduct(11)) << "the lifetime count stays";
    EXPECT_EQ(bought.GetPurchasedCount(11), 0);
    EXPECT_TRUE(Offered("DAILY"));
}

TEST_F(AutomaticBundleOffers, CategoriesOfOneScreenShareItsInterval) {
    EXPECT_TRUE(Offered("HOURLY_A"));
    EXPECT_FALSE(Offered("HOURLY_B")) << "the first offer stamped the screen";
    // Exactly 3600 seconds after the first stamp the second category is accepted, so the end of
    // the interval already counts as elapsed. Both categories sell product 31 with nine purchases
    // allowed, so no buy limit plays a part.
    clock.Set("2026-05-01T11:00:00");
    EXPECT_TRUE(Offered("HOURLY_B"));
    EXPECT_FALSE(Offered("HOURLY_A"));
}

TEST_F(AutomaticBundleOffers, ALossTriggersOneOfferSequenceOnly) {
    EXPECT_FALSE(Offered("LOST"));
    int32_t node = 0;
    // The trigger names 1_1_NORMAL and 1_5_NORMAL, and the lost stage is neither of them. It still
    // triggers the offer, so the two names act as the ends of a range.
    config::WorldMapUtils::ParseToNodeId("1_2_NORMAL", *configs->GetConfig<config::DungeonConfig>(), node);
    lost->LoseOnDungeon(node);
    EXPECT_TRUE(Offered("LOST"));
    EXPECT_EQ(lost->DungeonID(), -1) << "shown, the loss is forgotten";
    // Two days on, the once-a-day rule no longer blocks the category, so the refusal comes from
    // the loss having been cleared.
    clock.Set("2026-05-03T10:00:00");
    EXPECT_FALSE(Offered("LOST"));
}

// The offers read the products on sale at each test, not at the table's
// load.
TEST_F(AutomaticBundleOffers, AProductOnSaleLaterIsOfferedOnceItsWindowOpens) {
    EXPECT_FALSE(Offered("LATER"));
    // The sale window opened at midnight, nine hours earlier. The table is the one loaded before
    // that, and only the clock has moved.
    clock.Set("2026-05-02T09:00:00");
    EXPECT_TRUE(Offered("LATER"));
}

TEST_F(AutomaticBundleOffers, NothingIsOfferedWhileTheRemoteSwitchIsOffOrWithoutTriggers) {
    EXPECT_FALSE(Offered("NEVER"));
    // Replaces the defaults after the fixture is built, so the switch must be read when a category
    // is tested. DAILY and TRIO are both offered at this same time in the tests above, which
    // leaves the switch as the reason for the refusals.
    remote->SetDefaults({{std::string(config::FirebaseRemoteConfigUtils::ENABLE_AUTO_NOTIFY_BUNDLE), false}});
    EXPECT_FALSE(Offered("DAILY"));
    EXPECT_FALSE(Offered("TRIO"));
    EXPECT_TRUE(heard.empty());
}

}  // namespace GAME_FILE_LOCAL
