/*
 * Checks how pet bundles are grouped by category and then flattened into the one list of the
 * show-all view. Grouping puts a product into each of its known categories, and the list then
 * orders the groups and drops repeats.
 */
#include "features/shop/bundles/ShowAllPackages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"

namespace GAME_FILE_LOCAL {

// Pet bundles in the pet category (order id 5), one also in MAIN (order id
// 1), one in a category the table does not hold, and one in none.
const char* const kShop = R"({
  "bundleCategories": {"1": {"category": "MAIN"}, "5": {"category": "pet"}},
  "shopBundles": {
    "a": {"productId": 1106, "enable": true, "goodName": "PetPack", "category": ["pet"]},
    "b": {"productId": 1150, "enable": true, "goodName": "PetPackBig", "category": ["MAIN", "pet"]},
    "c": {"productId": 1151, "enable": true, "goodName": "PetPackOld", "category": ["nowhere"]},
    "d": {"productId": 1152, "enable": true, "goodName": "PetPackNone"},
    "e": {"productId": 1153, "enable": true, "goodName": "PetPackMain", "category": ["MAIN"]}}
})";

std::vector<int32_t> Ids(const std::vector<const config::BundlePackageProductInfo*>& rows) {
    std::vector<int32_t> ids;
    for (const auto* row : rows) ids.push_back(row->productId);
    return ids;
}

TEST(ShowAllPackages, TheListGoesByCategoryOrderThenProductIdHighestFirstEachProductOnce) {
    const auto shop = config_test::LoadTable<config::ShopConfig>(kShop);
    const auto pets = shop->GetPetPackageProductInfos();
    // Products 1151 and 1152 fall out here, one with a category the table lacks and one with none.
    // Product 1150 lands in both groups.
    const auto groups = features::GroupByCategory(*shop, pets);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Category, "pet") << "made at its first product";
    EXPECT_EQ(Ids(groups[0].ProductInfos), (std::vector<int32_t>{1106, 1150}));
    EXPECT_EQ(Ids(groups[1].ProductInfos), (std::vector<int32_t>{1150, 1153}));

    const features::ShowAllList list = features::BuildShowAllList(*shop, pets);
    EXPECT_EQ(list.category, "pet");
    // Category pet (5) comes before MAIN (1), and 1150 before 1106 within it. MAIN then adds only
    // 1153, as 1150 is already listed.
    EXPECT_EQ(Ids(list.products), (std::vector<int32_t>{1150, 1106, 1153}));

    // With no group left, both the list and its category come back empty.
    const auto none = features::BuildShowAllList(*shop, {shop->GetBundlePackageProductInfo(1151)});
    EXPECT_TRUE(none.products.empty());
    EXPECT_EQ(none.category, "");
}

}  // namespace GAME_FILE_LOCAL
