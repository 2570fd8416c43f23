/*
 * Checks the ShopUtils helpers that turn prices, reward lists, purchase counts and day counts into
 * shop text, and the rules for picking a top-up and recognising a timed bundle. The fixture writes
 * a tiny English localization in which each phrase is distinct, so an expected string shows which
 * key was looked up and which values filled it. Tests that need store prices call StartStore
 * before asking for a price; it registers a payment service globally, and the fixture's destructor
 * takes it away so that the next test starts on table prices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "av/localization/LocalizationScope.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "core/Service.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/store/LocalStore.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using features::ShopUtils;
using userdata::ItemInfo;
using userdata::ItemType;

// Texts whose shapes show which key and which values were used.
class ShopTextsTest : public testing::Test {
protected:
    // The text files come first because the scope is then opened on the same folder. Each stream
    // is a temporary, so its file is flushed and closed at the end of the statement and is
    // complete by the time the scope is created.
    ShopTextsTest() {
        std::filesystem::create_directories(folder.Path() / "i18n");
        std::ofstream(folder.Path() / "i18n" / "languages.txt") << "English = en\n";
        std::ofstream(folder.Path() / "i18n" / "English.txt")
            << "ITEM_TYPE_CRYSTAL = Crystal\nITEM_TYPE_SOUL = Soul\nITEM_TYPE_ARENA_KEY = Key\n"
               "PACKAGE_PURCHASE_COUNT = {0} of {1}\nPACKAGE_PURCHASE_FULL = full {0}/{1}\n"
               "PACKAGE_PURCHASE_RESET = resets {0}\nSATURDAY = on Saturdays\n"
               "YEARS = Y\nMONTH = M\nDAYS = D\n";
        texts = std::make_unique<av::LocalizationScope>(folder.Path());
    }
    // The registered service holds a callback that captures this fixture and posts to its queue.
    // The destructor body runs before the members are destroyed, so the global slot is emptied
    // while the queue still exists.
    ~ShopTextsTest() override { core::Service::Unset<features::PaymentService>(); }

    // A running store that knows the catalogue's prices, as the run's one.
    void StartStore(const std::string& catalogue) {
        platform::store::LocalStore::Settings settings;
        settings.skuPrefix = "shop.";
        settings.catalogue = platform::store::ParseCatalogue(catalogue);
        std::vector<std::string> skus;
        // Catalogue keys carry no prefix, so pack_eur becomes shop.pack_eur, the form the tests
        // ask for. The loop has to run before settings is moved into the store below.
        for (const auto& [sku, entry] : settings.catalogue) skus.push_back(settings.skuPrefix + sku);
        auto store = std::make_shared<platform::store::LocalStore>(
            queue, std::move(settings), platform::store::StoreTransactionLog::Open(folder.Path() / "log").Value());
        auto payments = std::make_shared<features::PaymentService>(
            store, [this](std::function<void()> action) { queue.Post(std::move(action)); });
        payments->InitWithSkus(skus, std::make_shared<userdata::UserData>());
        // Posted actions run inside these calls, on the test's own thread. Several passes give an
        // action posted by an earlier one its turn before the service is registered.
        for (int i = 0; i < 4; ++i) queue.Drain();
        core::Service::Set(payments);
    }

    test_support::TempFolder folder;
    std::unique_ptr<av::LocalizationScope> texts;
    platform::engine::MainThreadQueue queue;
};

// The base price is the price before the sale: price / (1 - sale / 100), rounded with halves going
// to the even neighbour. So 4.99 at 50 percent gives 9.98 and shows 10, 1.99 at 80 percent gives
// 9.95 and shows 10, while 2.5 shows 2 and 3.5 shows 4. The sale price itself is shown unrounded.
TEST_F(ShopTextsTest, TablePricesShowInDollarsWithTheSaleUndoneToTheNearestEvenInteger) {
    struct Case {
        double price;
        // Percent already taken off the price, not a fraction.
        double sale;
        const char* saleOff;
        const char* base;
    };
    for (const Case& c : {Case{4.99, 50, "[b]$4.99", "[b][s]$10"}, Case{10, 0, "[b]$10", "[b][s]$10"},
                          Case{2.5, 0, "[b]$2.5", "[b][s]$2"}, Case{3.5, 0, "[b]$3.5", "[b][s]$4"},
                          Case{1.99, 80, "[b]$1.99", "[b][s]$10"},
                          // Nothing left to undo: the base is the price itself.
                          Case{4, 100, "[b]$4", "[b][s]$4"}}) {
        SCOPED_TRACE(c.saleOff);
        const features::ShopPriceTexts texts = ShopUtils::GetPriceLocalize("shop.none", c.price, c.sale);
        EXPECT_EQ(texts.priceSaleOff, c.saleOff);
        EXPECT_EQ(texts.priceBase, c.base);
    }
}

// With a store price in another currency the base is cut instead of rounded, and only the base
// gets a thousands separator. A sku priced in USD by the store, or one the store does not know,
// takes the dollar path of the table price: 1.5 with no sale shows a base of 2, and the store's
// 7.99 appears nowhere.
TEST_F(ShopTextsTest, AStorePriceShowsInItsOwnCurrencyButAStoreDollarPriceGivesWayToTheTable) {
    StartStore(R"({"products": {
        "pack_eur": {"price": 25000, "currency": "EUR", "text": "25 000 EUR"},
        "pack_half": {"price": 4.99, "currency": "EUR", "text": "4,99 EUR"},
        "pack_usd": {"price": 7.99, "currency": "USD", "text": "$7.99"}}})");
    struct Case {
        const char* sku;
        double sale;
        const char* saleOff;
        const char* base;
    };
    for (const Case& c : {Case{"shop.pack_eur", 0, "[b]EUR 25000", "[b][s]EUR 25,000"},
                          // 4.99 / 0.5 is cut to 9.
                          Case{"shop.pack_half", 50, "[b]EUR 4.99", "[b][s]EUR 9"},
                          Case{"shop.pack_usd", 0, "[b]$1.5", "[b][s]$2"},
                          Case{"shop.unknown", 0, "[b]$1.5", "[b][s]$2"}}) {
        SCOPED_TRACE(c.sku);
        const features::ShopPriceTexts texts = ShopUtils::GetPriceLocalize(c.sku, 1.5, c.sale);
        EXPECT_EQ(texts.priceSaleOff, c.saleOff);
        EXPECT_EQ(texts.priceBase, c.base);
    }
    // Without a sale argument the call picks the overload that returns a bare number and currency
    // code for analytics. An unknown sku falls back to the price passed in, reported as USD.
    const features::ShopAnalyticsPrice known = ShopUtils::GetPriceLocalize("shop.pack_eur", 1.5);
    EXPECT_DOUBLE_EQ(known.price, 25000);
    EXPECT_EQ(known.currencyCode, "EUR");
    const features::ShopAnalyticsPrice unknown = ShopUtils::GetPriceLocalize("shop.unknown", 1.5);
    EXPECT_DOUBLE_EQ(unknown.price, 1.5);
    EXPECT_EQ(unknown.currencyCode, "USD");
}

// Two items are equal when type and value match, whatever their quantity, so both Soul 100 entries
// share one line. SkillPoint has no name here and leaves an empty line, which is why two line
// breaks precede Key.
TEST_F(ShopTextsTest, RewardsMergeEqualItemsAndKeepALineBreakForKindsTheyDoNotName) {
    // The loader finds no text for any table, so the expected lines rest on the localization and
    // not on config rows.
    config::ConfigManager configs(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                  "1.0");
    std::vector<ItemInfo> items;
    items.emplace_back(ItemType::Soul, 100, 1);
    items.emplace_back(ItemType::Crystal, 1500, 1);
    items.emplace_back(ItemType::Soul, 100, 2);
    items.emplace_back(ItemType::SkillPoint, 3, 1);
    items.emplace_back(ItemType::ArenaKey, 2, 1);
    EXPECT_EQ(ShopUtils::GetRewardLocalize(configs, items), "Soul x100\nCrystal x1,500\n\nKey x2");
    EXPECT_EQ(items[0].quantity, 1) << "the caller's items are left as they were";
    // The result is the index of the first match, or -1; the probe's quantity of 9 does not stop
    // it matching at 0.
    EXPECT_EQ(ShopUtils::IsContains(items, ItemInfo(ItemType::Soul, 100, 9)), 0);
    EXPECT_EQ(ShopUtils::IsContains(items, ItemInfo(ItemType::Soul, 50, 1)), -1);
    EXPECT_EQ(ShopUtils::GetRewardLocalize(configs, ItemInfo(ItemType::Crystal, 20, 1)), "Crystal x20");
    EXPECT_EQ(ShopUtils::GetRewardLocalize(configs, std::vector<ItemInfo>{}), "");
}

TEST_F(ShopTextsTest, TheAvailabilityCountsTheCurrentPeriodAndAddsTheResetDayWhileTheRemoteFlagIsOn) {
    userdata::MainCharacterData hero;
    config::BundlePackageProductInfo row;
    row.productId = 7;
    row.buyCount = 3;
    platform::cloud::RemoteConfig remote;
    auto values = test_support::ShippedRemoteValues();
    remote.SetDefaults(values);
    struct Case {
        int32_t bought;
        const char* text;
        bool limited;
    };
    for (const Case& c : {Case{0, "0 of 3", false}, Case{2, "2 of 3", false}, Case{3, "full 3/3", true}}) {
        // Purchases are counted under the product id written as text, so the key must agree with
        // row.productId.
        hero.GetBundlePackageBoughtData().currentBought.Set("7", c.bought);
        EXPECT_EQ(ShopUtils::GetTextAvailable(hero, row, &remote, " "), c.text);
        EXPECT_EQ(ShopUtils::IsReachLimit(hero, row), c.limited) << c.bought;
    }
    row.buyCount = 0;
    EXPECT_TRUE(ShopUtils::IsReachLimit(hero, row)) << "a limit of 0 is always reached";
    // The bought count is still 3 from the last case, so restoring the limit gives the full text
    // again, and the flag alone accounts for the added reset part.
    row.buyCount = 3;

    values.Set("reset_iap_enabled", true);
    remote.SetDefaults(values);
    EXPECT_EQ(ShopUtils::GetTextAvailable(hero, row, &remote, " "), "full 3/3 resets on Saturdays");
    // The last argument is the separator placed between the count and the reset text.
    EXPECT_EQ(ShopUtils::GetTextAvailable(hero, row, &remote, "\n"), "full 3/3\nresets on Saturdays");
}

// The units are taken greedily, largest first, zero parts are dropped and nothing separates the
// parts. 400 is 365 + 30 + 5, hence 1 Y1 M5 D; 364 is 12 * 30 + 4 and stays at twelve months,
// since a year starts at 365. Zero and negative counts give an empty text.
TEST_F(ShopTextsTest, DaysCountInYearsOfThreeHundredSixtyFiveAndMonthsOfThirty) {
    struct Case {
        int32_t days;
        const char* text;
    };
    for (const Case& c : {Case{400, "1 Y1 M5 D"}, Case{364, "12 M4 D"}, Case{365, "1 Y"}, Case{30, "1 M"},
                          Case{29, "29 D"}, Case{1, "1 D"}, Case{0, ""}, Case{-5, ""}})
        EXPECT_EQ(ShopUtils::ConvertDayToString(c.days), c.text) << c.days;
}

TEST(ShopOfferRules, TheFirstTopUpOfTheHighestOrderWinsTheEarliestOfEqualOnes) {
    config::FirstTimePurchaseProductInfo low, high, alsoHigh;
    low.productId = 1;
    low.order = 1;
    high.productId = 2;
    high.order = 5;
    alsoHigh.productId = 3;
    alsoHigh.order = 5;
    // The two rows of order 5 tie, and the one listed first is kept, so the order of the list
    // matters.
    EXPECT_EQ(ShopUtils::GetPriorityProduct({&low, &high, &alsoHigh}).productId, 2);
    EXPECT_EQ(ShopUtils::GetPriorityProduct({&low}).productId, 1);
    EXPECT_EQ(ShopUtils::GetPriorityProduct({}).productId, 0) << "a default row";

    // No clock is set for these checks: they ask whether a window is defined by both its ends, not
    // whether the present lies inside it.
    config::BundlePackageProductInfo bundle;
    EXPECT_FALSE(ShopUtils::IsLimitedByTime(bundle));
    bundle.startTime = "2026-01-01T00:00:00";
    EXPECT_FALSE(ShopUtils::IsLimitedByTime(bundle)) << "a start alone sets no window";
    bundle.endTime = "2026-02-01T00:00:00";
    EXPECT_TRUE(ShopUtils::IsLimitedByTime(bundle));
}

}  // namespace GAME_FILE_LOCAL
