/*
 * Checks how a matched purchase becomes an analytics report and what sending such a report does.
 * PurchaseReportOf is tested as a plain mapping from family and product row to event, names and
 * item id. SendPurchaseAnalytics is tested through a local social SDK that records purchases, and
 * a hero whose counters show whether the purchase was counted. Sending also depends on the
 * process-wide settings, which can name one account whose purchases are left out.
 */
#include "features/shop/purchase/PurchaseAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "config/economy/Sku.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/Service.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/OnPurchaseResultCommand.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/SocialSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/settings/Settings.h"
#include "support/platform/MemorySecureStore.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/cloud/TestAccount.h"

namespace GAME_FILE_LOCAL {

using features::PurchaseFamily;
using features::PurchaseReport;
using BuyEvent = PurchaseReport::BuyEvent;

// Builds a row with the sku these tests share, so the expected item id is the prefix followed by
// row_sku. fill runs after the sku is set and could therefore replace it. Callers must write the
// Row type out, because it cannot be deduced from a lambda.
template <class Row>
Row Named(std::function<void(Row&)> fill) {
    Row row;
    row.sku = "row_sku";
    fill(row);
    return row;
}

TEST(PurchaseAnalytics, EachFamilyReportsItsEventsNamesAndItemId) {
    const std::string finalSku = config::Sku::PREFIX() + "row_sku";
    const auto crystal = Named<config::ShopCrystalProductInfo>([](auto& r) { r.crystal = 500; });
    const auto bundle = Named<config::BundlePackageProductInfo>([](auto& r) {
        r.goodName = "starter";
        r.appendPostfixForMetric = true;
    });
    const auto firstTopUp = Named<config::FirstTimePurchaseProductInfo>([](auto& r) { r.goodName = "first"; });
    const auto levelUp = Named<config::NewLevelUpPackageProductInfo>([](auto& r) { r.goodName = "lv_pack"; });
    const auto subscription = Named<config::NewSubscribePackageProductInfo>([](auto& r) { r.day = 30; });
    const auto piggy = Named<config::PiggyBankItem>([](auto& r) { r.goodName = "piggy"; });
    const auto doubleExp = Named<config::DoubleExpPackageProductInfo>([](auto& r) { r.goodName = "dx"; });
    const auto flash = Named<config::FlashSaleItemInfo>([](auto& r) { r.goodName = "flash"; });
    // Each match below carries this element, but only the Hero case's report draws on it: groupId
    // 3 becomes the name Dorav.
    config::CharacterSelectionElementInfo dorav;
    dorav.groupId = 3;

    struct Case {
        PurchaseFamily family;
        // Points at one of the local rows above, which must outlive the table; null where the case
        // passes no row.
        const config::IProductInfo* row;
        // Empty when the family yields no report at all. That differs from BuyEvent::None, where
        // there is a report, with names and an item id, but an empty event name.
        std::optional<PurchaseReport> report;
    };
    // Cases with a row take their item id from the row's sku, while the reports made without one
    // use store.sku, the id passed to PurchaseReportOf. Names come from the row as well: 500
    // crystals give Crystal_500. The bundle's postfix flag travels as a separate true and leaves
    // the name starter unchanged.
    const std::vector<Case> cases{
        {PurchaseFamily::UnlockAllCharacters, nullptr,
         PurchaseReport{BuyEvent::Hero, "unlock_all_characters", false, "unlock_all_characters_package",
                        "unlock_all_characters", "unlock_all_characters", "store.sku"}},
        {PurchaseFamily::FlashSaleOreRuneBundle, nullptr,
         PurchaseReport{BuyEvent::Hero, "flash_sale_ore_rune_bundle", false, "flash_sale_ore_rune_bundle",
                        "flash_sale_ore_rune_bundle", "flash_sale_ore_rune_bundle", "store.sku"}},
        {PurchaseFamily::CrystalProduct, &crystal,
         PurchaseReport{BuyEvent::Resource, "crystal", false, "resources", "crystal", "Crystal_500", finalSku}},
        {PurchaseFamily::BundlePackage, &bundle,
         PurchaseReport{BuyEvent::PackageBundle, "starter", true, "bundle", "starter", "starter", finalSku}},
        {PurchaseFamily::FirstTopUp, &firstTopUp,
         PurchaseReport{BuyEvent::None, "", false, "first_time", "first", "first", finalSku}},
        {PurchaseFamily::LevelUpPackage, &levelUp,
         PurchaseReport{BuyEvent::PackageBundle, "level_up", false, "level_up", "lv_pack", "lv_pack", finalSku}},
        {PurchaseFamily::SubscriptionPackage, &subscription,
         PurchaseReport{BuyEvent::PackageBundle, "subcribe_30", false, "subscribe", "subscribe_30", "subcribe_30",
                        finalSku}},
        {PurchaseFamily::Hero, nullptr,
         PurchaseReport{BuyEvent::Hero, "Dorav", false, "character", "Dorav", "Dorav", "store.sku"}},
        {PurchaseFamily::PiggyBank, &piggy,
         PurchaseReport{BuyEvent::None, "", false, "piggy_bank", "piggy", "piggy", finalSku}},
        {PurchaseFamily::DoubleExpPackage, &doubleExp,
         PurchaseReport{BuyEvent::PackageBundle, "dx", false, "double_exp", "dx", "dx", finalSku}},
        {PurchaseFamily::FlashSaleItem, &flash,
         PurchaseReport{BuyEvent::None, "", false, "flash_sale", "flash", "flash", finalSku}},
        {PurchaseFamily::DemonPass, nullptr, std::nullopt},
        {PurchaseFamily::EventTokenProduct, nullptr, std::nullopt},
        {PurchaseFamily::SeasonalSaleItem, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // The price 1.99 turns up in no expected report; when a report is sent, the price paid is
        // handed over beside it.
        features::PurchaseMatch match{c.family, 1.99, c.row, &dorav, nullptr};
        EXPECT_EQ(features::PurchaseReportOf(match, "store.sku"), c.report) << features::PurchaseFamilyName(c.family);
    }
}

// The social network that records purchases, for a hero.
class PurchaseAnalyticsSending : public testing::Test {
protected:
    // The order of these members matters: sdk is built from queue, tokens and credentials, and
    // social from sdk, so each has to come after what it uses, and is destroyed before it.
    platform::engine::MainThreadQueue queue;
    platform::cloud::TokenRegistry tokens;
    test_support::MemorySecureStore credentials;
    platform::cloud::LocalSocialSdk sdk{queue, tokens, credentials};
    userdata::cloud::FacebookSocial social{sdk, credentials};
    userdata::MainCharacterData hero;
    const PurchaseReport report{BuyEvent::None, "", false, "bundle", "starter", "starter",
                                config::Sku::PREFIX() + "bundle_1"};
    const features::ShopAnalyticsPrice paid{4.99, "EUR"};

    void Send() {
        features::SendPurchaseAnalytics(report, paid, hero, nullptr, &social);
        // Drains until a pass finds nothing to run, because an action may post another; the tests
        // read the recorded purchases only after this.
        while (queue.Drain() > 0) {}
    }
};

TEST_F(PurchaseAnalyticsSending, ThePurchaseIsCountedAndLoggedWithTheSocialNetworkAtThePricePaid) {
    Send();
    ASSERT_EQ(sdk.Purchases().size(), 1u);
    const auto& logged = sdk.Purchases()[0];
    // Compared with float tolerance, since 4.99 has no exact binary form.
    EXPECT_FLOAT_EQ(logged.amount, 4.99f);
    EXPECT_EQ(logged.currency, "EUR");
    EXPECT_EQ(std::get<std::string>(*logged.parameters.Find("goodName")), "starter");
    EXPECT_EQ(std::get<std::string>(*logged.parameters.Find("sku")), report.itemId);
    // The call returns the count as it stood before its own increase, which is why the next test
    // expects 0 where nothing was counted. It also changes the hero, so a second call would no
    // longer tell what Send did.
    EXPECT_EQ(hero.IncreasePurchasedCount(), 1) << "one purchase counted";
    EXPECT_EQ(hero.IncreaseItemPurchasedCount(report.itemId, config::Sku::PREFIX()), 2) << "its first, stored as 2";
}

// Only the account the settings name as the test account, matched exactly,
// keeps its purchases out of the reports and the counts; with no such
// setting (or an empty one) every account reports, whatever its name.
TEST_F(PurchaseAnalyticsSending, OnlyTheTestAccountTheSettingsNameSendsAndCountsNothing) {
    struct Case {
        std::vector<std::string> overrides;
        std::string displayName;
        bool reported;
    };
    const std::string setting = userdata::cloud::kTestAccountDisplayNameSetting;
    // In the second case the setting and the display name are both empty and so equal, yet the
    // purchase is reported, because an empty setting names no account. The last two differ from
    // the setting by one letter's case and by a trailing space.
    const std::vector<Case> cases{
        {{}, "Pemrix", true},
        {{setting + "="}, "", true},
        {{setting + "=Pemrix"}, "Pemrix", false},
        {{setting + "=Pemrix"}, "pemrix", true},
        {{setting + "=Pemrix"}, "Pemrix ", true},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        // Settings are reached through a process-wide service, so they must be in place before
        // Send. They are loaded from a new temporary folder, which leaves the override as what
        // sets the cases apart.
        core::Service::Set<platform::Settings>(
            std::make_shared<platform::Settings>(platform::Settings::Load(folder.Path(), c.overrides)));
        // A new hero brings the counters back to zero, while the SDK lives through all the cases,
        // so its purchases are measured as the difference from before.
        hero = userdata::MainCharacterData();
        hero.SetDisplayName(c.displayName);
        const std::size_t before = sdk.Purchases().size();
        Send();
        const std::string label = "'" + c.displayName + "' with " + (c.overrides.empty() ? "no setting" : c.overrides[0]);
        EXPECT_EQ(sdk.Purchases().size() - before, c.reported ? 1u : 0u) << label;
        EXPECT_EQ(hero.IncreasePurchasedCount(), c.reported ? 1 : 0) << label;
        // EXPECT checks do not leave the loop, so this is reached after a failed comparison too,
        // and the test account's name does not carry over into later tests.
        core::Service::Unset<platform::Settings>();
    }
}

}  // namespace GAME_FILE_LOCAL
