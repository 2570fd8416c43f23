/*
 * Checks ShopConfig against small JSON tables written in the tests: which rows a getter lists, in
 * what order, and when dates and enum texts are judged. Rows hold types and currencies as raw text
 * that methods parse on use. Bundle lists by category are fixed at load from the clock's time,
 * while the plain bundle lookups test the window again at each call, so the window tests set the
 * clock before they load. Bad category keys end the load with ConfigDataError, whereas an unknown
 * item type in a reward row is logged and replaced.
 */
#include "config/shop/ShopConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/economy/Sku.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ProductIds.h"
#include "support/core/LogCapture.h"
#include "userdata/records/ShopRecords.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::FinalSku;
using test_support::ProductIds;
using userdata::ItemType;

// Covers the two forms of "nothing there": list getters answer an empty list and single-row
// getters answer nullptr. Callers of the second kind must test the pointer before they read it.
TEST(ShopConfigTest, AnEmptyTableAnswersEmptyListsAndNulls) {
    const auto table = LoadTable<ShopConfig>("{}");
    EXPECT_TRUE(table->ShopLimitedTime().empty());
    EXPECT_TRUE(table->GetListShopCrystalProductInfos().empty());
    EXPECT_TRUE(table->GetListLevelUpPackageRewardInfos().empty());
    EXPECT_EQ(table->GetSubscribePackageRewardInfo(), nullptr);
    EXPECT_EQ(table->GetUnlockAllCharactersPackageProductInfo(), nullptr);
    EXPECT_EQ(table->GetFlashSaleOreRuneBundleProductInfo(), nullptr);
    EXPECT_EQ(table->GetPackageProductInfo(PackageType::LevelUpPackage), nullptr);
    EXPECT_TRUE(table->ShowAllSkus().empty());
    EXPECT_TRUE(table->GetListSubscribeItemInfos(0).empty());
    EXPECT_TRUE(table->GetBundlePackageRewardInfos(1101).empty());
    EXPECT_TRUE(table->GetBundlePackageProductInfosWithCategory("MAIN").empty());
    // A missing category is answered with 0, not an exception, so 0 cannot serve as the id of a
    // real category.
    EXPECT_EQ(table->GetCategoryId("MAIN"), 0);
}

// A column that a row leaves out keeps the value the constructor gave it, so these defaults decide
// how a sparse row behaves.
TEST(ShopConfigTest, ProductRowsStartWithTheirConstructorDefaults) {
    EXPECT_EQ(ShopCrystalProductInfo().currency, "Cash");
    EXPECT_EQ(ShopSoulProductInfo().currency, "Crystal");
    EXPECT_EQ(ShopStaminaProductInfo().currency, "Crystal");
    EXPECT_EQ(ShopSpecialProductInfo().currency, "Crystal");
    EXPECT_EQ(ShopPackProductInfo().currency, "Crystal");
    // Because enable starts as false, a pack row that does not mention it stays out of the lists
    // of enabled products.
    EXPECT_FALSE(ShopPackProductInfo().enable);
    EXPECT_EQ(ShopTreasureProductInfo().currency, "");
    EXPECT_EQ(BundlePackageCategoryInfo().localizeName, "empty");
    EXPECT_EQ(BundlePackageCategoryInfo().GetBundleCategoryType(), BundleCategoryType::OneProduct);
    // Both rows leave out currency and enable, which shows that parsing does not reset absent
    // columns.
    const auto table = LoadTable<ShopConfig>(R"({"shopCrystal": {"1": {"productId": 1}}, "shopPack": {"2": {"productId": 2}}})");
    EXPECT_EQ(table->shopCrystal.Find("1")->currency, "Cash");
    EXPECT_FALSE(table->shopPack.Find("2")->enable);
}

// The listing drops disabled rows and sorts by product id: rows 103, 101 and a disabled 102 give
// 101, 103. The SKU lookups ignore the flag, so 102 can still be found by its SKU.
TEST(ShopConfigTest, EnabledProductsAreListedByIdWhileSkuLookupsSeeEveryRow) {
    const test_support::ManualClockScope clock("2025-06-01T00:00:00");
    const auto table = LoadTable<ShopConfig>(R"({
      "shopCrystal": {"a": {"productId": 103, "sku": "crystal_103", "enable": true},
                      "b": {"productId": 101, "sku": "crystal_101", "enable": true},
                      "c": {"productId": 102, "sku": "crystal_102", "enable": false}},
      "shopPack": {"p": {"productId": 7, "sku": "pack_7", "type": "SubscriptionPackage", "enable": true}},
      "shopBundles": {"x": {"productId": 1101, "sku": "bundle_1101"}},
      "shopEquipment": {"s": {"productId": 1128, "sku": "bundle_1128", "enable": true},
                        "c": {"productId": 1129, "sku": "", "currency": "Crystal", "enable": true}},
      "unlockAllCharactersPackage": {"u": {"productId": 9201, "sku": "unlock_9201"}},
      "flashSaleOreRuneBundle": {"f": {"productId": 9301, "sku": "ore_9301"}, "g": {"productId": 9302, "sku": "ore_9302"}}
    })");
    EXPECT_EQ(ProductIds(table->GetListShopCrystalProductInfos()), (std::vector<int32_t>{101, 103}));
    // Lookups compare the final SKU, which is the prefix plus the row's sku text. The bare text
    // finds nothing, and neither does a different letter case.
    const std::string prefix = Sku::PREFIX();
    const auto* disabled = table->FindShopCrystalProductInfoBySku(prefix + "crystal_102");
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->productId, 102);
    EXPECT_EQ(table->FindShopCrystalProductInfoBySku("crystal_102"), nullptr);
    EXPECT_EQ(table->FindShopCrystalProductInfoBySku(prefix + "CRYSTAL_102"), nullptr);
    EXPECT_EQ(table->FindShopPackProductInfoBySku(prefix + "pack_7")->productId, 7);
    EXPECT_EQ(table->FindBundlePackageProductInfoBySku(prefix + "bundle_1101")->productId, 1101);
    // The bundle lookup also searches the tab tables: 1128 is a row of shopEquipment, not of
    // shopBundles.
    EXPECT_EQ(table->FindBundlePackageProductInfoBySku(prefix + "bundle_1128")->productId, 1128) << "a tab's bundle";
    EXPECT_EQ(table->GetPackageProductInfo(PackageType::SubscriptionPackage)->productId, 7);
    EXPECT_EQ(table->GetPackageProductInfo(PackageType::LevelUpPackage), nullptr);
    // Two rows are present and the getter answers with the first of them, 9301.
    EXPECT_EQ(table->GetFlashSaleOreRuneBundleProductInfo()->productId, 9301);
    // The SKUs come table by table and, within a table, in row order, so crystal 103 precedes 101.
    // Disabled rows such as 102 are included, while 1129, which is priced in Crystal, is absent.
    // The comparison covers order too, so a table visited earlier or later fails here.
    EXPECT_EQ(table->ShowAllSkus(),
              (std::vector<std::string>{prefix + "crystal_103", prefix + "crystal_101", prefix + "crystal_102",
                                        prefix + "pack_7", prefix + "bundle_1101", prefix + "bundle_1128",
                                        prefix + "unlock_9201",
                                        prefix + "ore_9301", prefix + "ore_9302"}));
}

// Tab rows sort by orderInShopPack: product 2 has place 1 and leads, then 1 and 3 share place 3
// and come out in table order. Product 4 has the lowest place, 0, but is disabled and so left out.
TEST(ShopConfigTest, TabListsKeepEnabledRowsByTheirPlaceInTheShop) {
    const auto table = LoadTable<ShopConfig>(R"({
      "shopBeginner": {"a": {"productId": 1, "orderInShopPack": 3, "enable": true},
                       "b": {"productId": 2, "orderInShopPack": 1, "enable": true},
                       "c": {"productId": 3, "orderInShopPack": 3, "enable": true},
                       "d": {"productId": 4, "orderInShopPack": 0, "enable": false}},
      "shopGrowth": {"g": {"productId": 9, "enable": true}}
    })");
    EXPECT_EQ(ProductIds(table->ShopBeginner()), (std::vector<int32_t>{2, 1, 3}));
    // A row without orderInShopPack is still listed; enable alone decides whether it appears.
    EXPECT_EQ(ProductIds(table->ShopGrowth()), (std::vector<int32_t>{9}));
    EXPECT_TRUE(table->ShopLimitedTime().empty());
}

// The columns are plain strings, so assigning a bad text succeeds and the error appears only when
// the method that parses it is called.
TEST(ShopConfigTest, TheEnumColumnsParseOnUse) {
    ShopStaminaProductInfo stamina;
    stamina.type = "Arena";
    EXPECT_EQ(stamina.StaminaType(), StaminaType::Arena);
    // Enum names are case-sensitive: "arena" is not "Arena", and the mismatch throws instead of
    // choosing a default.
    stamina.type = "arena";
    EXPECT_THROW(stamina.StaminaType(), core::FormatError);
    ShopSpecialProductInfo special;
    special.boosterType = "AutoTicket";
    EXPECT_EQ(special.GetBoostItemType(), userdata::BoostItemType::AutoTicket);
    struct Case {
        const char* category;
        Currency currency;
    };
    // The equipment category sets the currency here and the currency column is ignored: each row
    // says "Cash", yet FREE_EQUIPMENT gives VideoPoint and the other two give Crystal.
    for (const Case c : {Case{"FREE_EQUIPMENT", Currency::VideoPoint}, Case{"WEAPON", Currency::Crystal},
                         Case{"UNDIFINED", Currency::Crystal}}) {
        ShopTreasureProductInfo treasure;
        treasure.currency = "Cash";
        treasure.equipmentCategory = c.category;
        EXPECT_EQ(treasure.GetCurrency(), c.currency) << c.category;
    }
    ShopTreasureProductInfo unnamed;
    // A category outside the enum throws; there is no fallback to the currency column.
    unnamed.equipmentCategory = "GEAR";
    EXPECT_THROW(unnamed.GetCurrency(), core::FormatError);
    const std::string badPack = R"({"shopPack": {"p": {"productId": 7, "type": "Weekly", "enable": true}}})";
    // The search parses the type of the rows it passes, so the bad "Weekly" throws even though a
    // different type was asked for.
    EXPECT_THROW(LoadTable<ShopConfig>(badPack)->GetPackageProductInfo(PackageType::LevelUpPackage), core::FormatError);
}

// Level 5 comes first (value 2), then the two rows of level 10 with Crystal before Soul (1, 3),
// then level 20 (4). The kind "Wrong" does no harm there, because no other row shares level 20 and
// the sort never has to compare its kind.
TEST(ShopConfigTest, LevelUpRewardsSortByLevelThenKindAndAKindIsParsedOnlyOnATie) {
    const auto table = LoadTable<ShopConfig>(R"({"levelUpPackage": {
      "a": {"level": 10, "rewardType": "Soul", "value": 3},
      "b": {"level": 5, "rewardType": "Soul", "value": 2},
      "c": {"level": 10, "rewardType": "Crystal", "value": 1},
      "d": {"level": 20, "rewardType": "Wrong", "value": 4}}})");
    std::vector<int32_t> values;
    for (const auto* row : table->GetListLevelUpPackageRewardInfos()) values.push_back(row->value);
    EXPECT_EQ(values, (std::vector<int32_t>{2, 1, 3, 4}));
    // Index 1 is row "c" after the sort, the Crystal reward of level 10.
    const auto reward = table->GetListLevelUpPackageRewardInfos()[1]->GetReward();
    EXPECT_EQ(reward.type, ItemType::Crystal);
    EXPECT_EQ(reward.quantity, 1);
    // Here two rows tie on level 10, so their kinds must be parsed to order them. No getter is
    // called, which shows that the sort, and so the exception, belongs to the load.
    EXPECT_THROW(LoadTable<ShopConfig>(R"({"levelUpPackage": {"a": {"level": 10, "rewardType": "Soul"},
        "b": {"level": 10, "rewardType": "Wrong"}}})"),
                 core::FormatError);
}

// Day 0 pays the instantly amount. A later day pays perDay as long as it is not past the row's
// dayCount: the Crystal row, with 3 days, still pays 100 on day 3 and nothing on day 4, when the
// Soul row pays on alone until day 5.
TEST(ShopConfigTest, SubscriptionDaysHoldEveryRowThatStillPays) {
    const test_support::LogCapture log;
    const auto table = LoadTable<ShopConfig>(R"({"subscriptionPackage": {
      "1": {"productId": 1, "rewardType": "Crystal", "instantly": 300, "perDay": 100, "dayCount": 3},
      "2": {"productId": 1, "rewardType": "Soul", "instantly": 5000, "perDay": 1000, "dayCount": 5},
      "3": {"productId": 1, "rewardType": "Gems", "instantly": 1, "perDay": 1, "dayCount": 0}}})");
    struct Case {
        int32_t day;
        std::vector<ItemType> types;
        std::vector<int32_t> values;
    };
    // "Gems" is no item type, but its row is kept and shows up as Invalid on day 0 with value 1.
    // Its dayCount of 0 means that it pays on no later day.
    const Case cases[] = {
        {0, {ItemType::Crystal, ItemType::Soul, ItemType::Invalid}, {300, 5000, 1}},
        {1, {ItemType::Crystal, ItemType::Soul}, {100, 1000}},
        {3, {ItemType::Crystal, ItemType::Soul}, {100, 1000}},
        {4, {ItemType::Soul}, {1000}},
        {5, {ItemType::Soul}, {1000}},
        {6, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<ItemType> types;
        std::vector<int32_t> values;
        for (const auto& item : table->GetListSubscribeItemInfos(c.day)) {
            types.push_back(item.type);
            values.push_back(item.value);
            // The amount travels in value; quantity stays 1 even for a payment of 5000.
            EXPECT_EQ(item.quantity, 1);
        }
        EXPECT_EQ(types, c.types) << "day " << c.day;
        EXPECT_EQ(values, c.values) << "day " << c.day;
    }
    // The single-row getter answers with the first row of the table, the one that pays 300 at
    // once.
    EXPECT_EQ(table->GetSubscribePackageRewardInfo()->instantly, 300);
    // The unknown type is reported in the log, not thrown. The capture is opened before the load,
    // so it catches the message whether parsing or a later query writes it.
    EXPECT_TRUE(log.HasError("parse item type error: Gems"));
}

// A reward group is the set of rows with the same bundleRewardId, sorted by order: the orders 7,
// 1, 3 come out as 1, 3, 7.
TEST(ShopConfigTest, BundleRewardKindsGiveTheirItems) {
    const test_support::LogCapture log;
    const auto table = LoadTable<ShopConfig>(R"({"bundleRewards": {
      "1": {"bundleRewardId": 1101, "rewardType": "CraftingMaterial", "rewardValue": 20, "order": 7},
      "2": {"bundleRewardId": 1101, "rewardType": "Crystal", "rewardValue": 500, "order": 1},
      "3": {"bundleRewardId": 1101, "rewardType": "Golds", "rewardValue": 90, "order": 3},
      "4": {"bundleRewardId": 1102, "rewardType": "RandomEquipment", "rewardValue": 12, "order": 1}}})");
    struct Case {
        ItemType type;
        int32_t value;
        int32_t quantity;
    };
    // Crystal puts its amount, 500, in value with quantity 1. The unknown "Golds" falls back to
    // Soul and keeps its 90. CraftingMaterial differs: its order column, 7, becomes the value and
    // its rewardValue, 20, the quantity, so changing the order of such a row also changes the item
    // it gives.
    const Case expected[] = {{ItemType::Crystal, 500, 1}, {ItemType::Soul, 90, 1}, {ItemType::CraftingMaterial, 7, 20}};
    const auto& group = table->GetBundlePackageRewardInfos(1101);
    // Stops the test on a wrong size, since the loop below indexes expected by the group's length.
    ASSERT_EQ(group.size(), 3u);
    for (size_t i = 0; i < group.size(); ++i) {
        const auto item = group[i]->GetItemInfo();
        EXPECT_EQ(item.type, expected[i].type) << i;
        EXPECT_EQ(item.value, expected[i].value) << i;
        EXPECT_EQ(item.quantity, expected[i].quantity) << i;
    }
    EXPECT_TRUE(log.HasError("Requested value 'Golds' was not found in enum 'ItemType'"));
    EXPECT_EQ(table->GetBundlePackageRewardInfos(1102).size(), 1u);
    // A bundle id with no reward rows answers an empty group, so callers can loop over it without
    // a check.
    EXPECT_TRUE(table->GetBundlePackageRewardInfos(1103).empty());
}

// Shared by four tests, so a change to one row can move the expected ids in several of them. Among
// the rows, 1103 and 1108 are disabled, 1104 goes on sale in July 2025, 1109 ended in 2020, 1106
// has an empty category list and 1107 names a category that bundleCategories does not hold.
const char* const kBundles = R"({
  "bundleCategories": {"1": {"category": "MAIN", "showType": "OneProduct", "triggers": ["MAIN", "RATE=100"]},
                       "2": {"category": "LOSE", "showType": "ThreeProduct"},
                       "12": {"category": "rune", "localizeName": "CATEGORY_RUNE"}},
  "shopBundles": {
    "a": {"productId": 1105, "enable": true, "category": ["rune", "MAIN"], "goodName": "RunePack", "sku": "bundle_1105"},
    "b": {"productId": 1102, "enable": true, "category": ["LOSE"], "goodName": "HeroPack", "sku": "bundle_1102"},
    "c": {"productId": 1101, "enable": true, "category": ["LOSE", "MAIN"], "goodName": "Starter", "sku": "bundle_1101"},
    "d": {"productId": 1106, "enable": true, "category": [], "goodName": "PetPack", "sku": "bundle_1106"},
    "e": {"productId": 1103, "enable": false, "category": ["MAIN"], "goodName": "Runes", "sku": "bundle_ancient_1103"},
    "f": {"productId": 1104, "enable": true, "goodName": "Plus", "sku": "bundle_accessory_1104",
          "startTime": "2025-07-01T00:00:00", "endTime": "2025-07-10T00:00:00", "category": ["MAIN"]},
    "g": {"productId": 1107, "enable": true, "sku": "shopblackfriday_1107", "category": ["nowhere"]},
    "h": {"productId": 1108, "enable": false, "sku": "shopblackfriday_1108"},
    "i": {"productId": 1109, "enable": true, "sku": "shopblackfriday_1109", "startTime": "2020-01-01", "endTime": "2020-01-02"}
  }})";

TEST(ShopConfigTest, CategoriesIdsAndUnknownCategoryAnswers) {
    const test_support::ManualClockScope clock("2025-06-01T00:00:00");
    const auto table = LoadTable<ShopConfig>(kBundles);
    // The id is the row's key read as a number, here "12", and not its position, which is third.
    EXPECT_EQ(table->GetCategoryId("rune"), 12);
    EXPECT_EQ(table->GetCategoryId("MAIN"), 1);
    EXPECT_EQ(table->GetCategoryId("PET"), 0);
    EXPECT_EQ(table->GetBundlePackageCategoryInfo("rune").localizeName, "CATEGORY_RUNE");
    EXPECT_EQ(table->GetBundlePackageCategoryInfo("LOSE").GetBundleCategoryType(), BundleCategoryType::ThreeProduct);
    // An unknown name answers a row with the constructor defaults instead of a null, so the caller
    // can read it directly. The empty category text is what tells it from a real row.
    const auto unknown = table->GetBundlePackageCategoryInfo("PET");
    EXPECT_EQ(unknown.category, "");
    EXPECT_EQ(unknown.localizeName, "empty");
    EXPECT_TRUE(unknown.triggers.empty());
    EXPECT_EQ(unknown.GetBundleCategoryType(), BundleCategoryType::OneProduct);
    ASSERT_EQ(table->GetBundlePackageCategoryInfos().size(), 3u);
    EXPECT_EQ(table->GetBundlePackageCategoryInfos()[2]->category, "rune");
    // Bundles by category: enabled, on sale at load, by product id; a bundle
    // in two categories is in both.
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfosWithCategory("MAIN")), (std::vector<int32_t>{1101, 1105}));
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfosWithCategory("LOSE")), (std::vector<int32_t>{1101, 1102}));
    // The groups follow the bundles' own category column: "nowhere" has no row in
    // bundleCategories, yet 1107 is found under it. "PET" is empty because no bundle names it.
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfosWithCategory("nowhere")), (std::vector<int32_t>{1107}));
    EXPECT_TRUE(table->GetBundlePackageProductInfosWithCategory("PET").empty());
}

// One one-product category is enough: 1101 is also in the three-product LOSE but gets in through
// MAIN. 1105 belongs to two such categories and is still listed once.
TEST(ShopConfigTest, TheShowOneListTakesBundlesOfAOneProductCategory) {
    const test_support::ManualClockScope clock("2025-06-01T00:00:00");
    const auto table = LoadTable<ShopConfig>(kBundles);
    // 1102 sits only in a three-product category, 1106 in none, 1107 in a
    // category the table does not hold; "rune" has no show type: one product.
    EXPECT_EQ(ProductIds(table->GetListBundlePackageProductShowOne()), (std::vector<int32_t>{1101, 1105}));
}

TEST(ShopConfigTest, TheWindowOfABundleIsTestedAtLoadForListsAndAtEachCallForLookups) {
    test_support::ManualClockScope clock("2025-06-01T00:00:00");
    const auto table = LoadTable<ShopConfig>(kBundles);
    // This list keeps table order, not id order. 1104 is missing because its window has not opened
    // and 1109 because its window is over; 1103 and 1108 are disabled.
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfos()), (std::vector<int32_t>{1105, 1102, 1101, 1106, 1107}));
    EXPECT_EQ(table->GetBundlePackageProductInfo(1104), nullptr);
    EXPECT_EQ(table->GetBundlePackageProductInfo(1103), nullptr);
    // The end date counts as a whole day: endTime is midnight on July 10, yet the bundle is still
    // on sale one second before that day ends.
    clock.Set("2025-07-10T23:59:59");
    EXPECT_EQ(table->GetBundlePackageProductInfo(1104)->productId, 1104);
    // The same table object now includes 1104, in its table place between 1106 and 1107, without a
    // reload.
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfos()), (std::vector<int32_t>{1105, 1102, 1101, 1106, 1104, 1107}));
    // The lists built at load keep what was on sale then.
    EXPECT_EQ(ProductIds(table->GetBundlePackageProductInfosWithCategory("MAIN")), (std::vector<int32_t>{1101, 1105}));
    // One millisecond into July 11 the bundle is gone again.
    clock.Set("2025-07-11T00:00:00.001");
    EXPECT_EQ(table->GetBundlePackageProductInfo(1104), nullptr);
    // Parsed again inside the window, the bundle joins.
    clock.Set("2025-07-05T00:00:00");
    // Only a new load rebuilds the category lists; moving the clock did not change those of the
    // first table.
    const auto reloaded = LoadTable<ShopConfig>(kBundles);
    EXPECT_EQ(ProductIds(reloaded->GetBundlePackageProductInfosWithCategory("MAIN")), (std::vector<int32_t>{1101, 1104, 1105}));
    EXPECT_EQ(ProductIds(reloaded->GetListBundlePackageProductShowOne()), (std::vector<int32_t>{1101, 1104, 1105}));
}

TEST(ShopConfigTest, ThemedListsAndSeasonalPacks) {
    const test_support::ManualClockScope clock("2025-06-01T00:00:00");
    const auto table = LoadTable<ShopConfig>(kBundles);
    // Enabled only, by product id, whatever the window.
    EXPECT_EQ(ProductIds(table->GetRunePackageProductInfos()), (std::vector<int32_t>{1105}));
    // 1106 has no category and nothing about pets in its sku, so it is its goodName, "PetPack",
    // that puts it in this list.
    EXPECT_EQ(ProductIds(table->GetPetPackageProductInfos()), (std::vector<int32_t>{1106}));
    // 1103 carries "ancient" in its sku but is disabled, which leaves the list empty.
    EXPECT_TRUE(table->GetAncientPackageProductInfos().empty());
    // 1104 qualifies through "accessory" in its sku, and is listed although its window opens a
    // month after the clock's time.
    EXPECT_EQ(ProductIds(table->GetAccessoryPackageProductInfos()), (std::vector<int32_t>{1104}));
    // The seasonal packs, whose skus begin with shopblackfriday, follow a looser rule than the
    // lists above: the disabled 1108 and the long expired 1109 are both included.
    EXPECT_EQ(ProductIds(table->GetShopBlackFridayPackageProductInfos()), (std::vector<int32_t>{1107, 1108, 1109}));
    // Given a player record, the list leaves out packs that are marked true in it. 1108 is marked
    // true and then false and still drops out, 1107 is marked false and stays, and 1109 has no
    // entry and stays as well.
    userdata::ShopBlackFridayData record;
    record.packsData.push_back({1108, true, 0});
    record.packsData.push_back({1107, false, 0});
    record.packsData.push_back({1108, false, 0});
    EXPECT_EQ(ProductIds(table->GetShopBlackFridayPackageProductInfos(record)), (std::vector<int32_t>{1107, 1109}));
}

// Keys must be whole numbers because they become the category ids, and names must be unique
// because ids are looked up by name. Either fault stops the whole table from loading.
TEST(ShopConfigTest, BadCategoryKeysAndRepeatedNamesEndTheLoad) {
    struct Case {
        const char* categories;
        const char* message;
    };
    const Case cases[] = {
        {R"({"main": {"category": "MAIN"}})", "The bundle category key 'main' is not a 32-bit whole number"},
        {R"({"1.5": {"category": "MAIN"}})", "The bundle category key '1.5' is not a 32-bit whole number"},
        {R"({"1": {"category": "MAIN"}, "2": {"category": "MAIN"}})",
         "An item with the same key has already been added. Key: MAIN"},
    };
    for (const auto& c : cases) {
        try {
            LoadTable<ShopConfig>(std::string(R"({"bundleCategories": )") + c.categories + "}");
            // Reached only if the load did not throw. ADD_FAILURE records the failure and lets the
            // loop go on to the remaining cases.
            ADD_FAILURE() << c.categories << " loaded";
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // A key may carry a sign and surrounding spaces: " +7 " becomes 7 and "-2" becomes -2, so
    // negative ids are possible.
    const auto signedKeys = LoadTable<ShopConfig>(R"({"bundleCategories": {" +7 ": {"category": "A"}, "-2": {"category": "B"}}})");
    EXPECT_EQ(signedKeys->GetCategoryId("A"), 7);
    EXPECT_EQ(signedKeys->GetCategoryId("B"), -2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
