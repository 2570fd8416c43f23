/*
 * Loads small JSON tables and checks how ShopVendorConfig chooses a pool of offers by hero level,
 * converts its rows and reads the refresh limits. Each test parses its text through LoadTable and
 * then queries the finished table. Bad input ends in one of three ways: a bracket key without a
 * number is logged and skipped, a repeated bracket or a sheet of the wrong shape throws
 * ConfigDataError, and a row value that can't be converted throws InvalidCastError.
 */
#include "config/shop/ShopVendorConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Keeps the pool's order and its repeated ids, so comparing the result checks both.
std::vector<int32_t> Ids(const std::vector<ShopVendorProductInfo>& pool) {
    std::vector<int32_t> ids;
    for (const auto& row : pool) ids.push_back(row.productId);
    return ids;
}

// The sheet "lv20" stands before "lv10" so that the choice of a bracket can't lean on file order.
// Id 10 occurs twice in "lv10", with different weights, to show which row a lookup returns.
const char* const kVendor = R"({
  "items": {"1": {"productId": 1, "itemType": "Soul", "value": 500, "price": 2.9, "currency": "Crystal", "weight": 30}},
  "lv20": {"a": {"productId": 20, "price": 2.9}, "b": {"productId": 21}},
  "lv10": {"a": {"productId": 10, "currency": "Soul"}, "b": {"productId": 11}, "c": {"productId": 10, "weight": 7}},
  "lv-5": {"a": {"productId": 99}},
  "levels": {},
  "refreshInfo": {"a": {"maxShopVenderRefresh": 1, "crystal": 10, "cooldown": 60},
                  "b": {"maxShopVenderRefresh": 3, "crystal": 50, "cooldown": 3600}}
})";

TEST(ShopVendorConfigTest, TheHighestBracketAtMostTheLevelIsChosen) {
    const auto table = LoadTable<ShopVendorConfig>(kVendor);
    struct Case {
        int32_t level;
        std::vector<int32_t> pool;
    };
    // The "items" sheet acts as bracket 0. Level 9 is below 10 and gets it, 19 still gets "lv10",
    // and 99 gets the top bracket, "lv20". Level -10 lies below even "lv-5" and falls back to
    // "items".
    const Case cases[] = {
        {-10, {1}}, {0, {1}}, {9, {1}}, {10, {10, 11, 10}}, {19, {10, 11, 10}}, {20, {20, 21}}, {99, {20, 21}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(table->GetListShopVendorProductInfos(c.level)), c.pool) << c.level;
    // The first offer of an id in the hero's pool only.
    EXPECT_EQ(table->GetProductInfo(12, 10)->weight, 0);
    // The level comes first and the id second. Level 12 selects "lv10", and an id that exists only
    // in "lv20" gives null, so callers must check before using the pointer.
    EXPECT_EQ(table->GetProductInfo(12, 20), nullptr);
    EXPECT_EQ(table->GetProductInfo(25, 20)->productId, 20);
}

TEST(ShopVendorConfigTest, BracketRowsReadNumbersAsWholeNumbers) {
    const auto table = LoadTable<ShopVendorConfig>(kVendor);
    EXPECT_EQ(table->GetProductInfo(1, 1)->price, 2.9);
    // The same 2.9 is cut to 2 in a bracket sheet but kept whole in "items". It is cut, not
    // rounded, since rounding would give 3.
    EXPECT_EQ(table->GetProductInfo(20, 20)->price, 2.0);
    EXPECT_EQ(table->GetProductInfo(10, 10)->currency, "Soul");
    EXPECT_EQ(table->GetProductInfo(1, 1)->GetItemType(), userdata::ItemType::Soul);
    EXPECT_EQ(table->GetProductInfo(1, 1)->GetCurrency(), Currency::Crystal);
    // Row 11 names no currency and still loads; the error comes only when the text is turned into
    // the enum.
    EXPECT_THROW(table->GetProductInfo(10, 11)->GetCurrency(), core::FormatError);
}

TEST(ShopVendorConfigTest, TheLastRefreshRowIsUsedOrTheDefaults) {
    const auto table = LoadTable<ShopVendorConfig>(kVendor);
    // Row "b" follows "a" in the sheet and replaces it as a whole: 3, 50 and 3600.
    EXPECT_EQ(table->GetShopVendorRefreshInfo().maxShopVenderRefresh, 3);
    EXPECT_EQ(table->GetShopVendorRefreshInfo().crystal, 50);
    EXPECT_EQ(table->GetShopVendorRefreshInfo().cooldown, 3600);
    const auto empty = LoadTable<ShopVendorConfig>("{}");
    // Without a refresh sheet there are no refreshes, and the cost and cooldown take large
    // stand-by values instead of zero.
    EXPECT_EQ(empty->GetShopVendorRefreshInfo().maxShopVenderRefresh, 0);
    EXPECT_EQ(empty->GetShopVendorRefreshInfo().crystal, 999);
    EXPECT_EQ(empty->GetShopVendorRefreshInfo().cooldown, 999999);
    EXPECT_TRUE(empty->GetListShopVendorProductInfos(50).empty());
}

TEST(ShopVendorConfigTest, InvalidBracketKeysAreLoggedAndSkipped) {
    // The capture must exist before the load, because the bad keys are reported while the table is
    // being parsed.
    const test_support::LogCapture log;
    // Taking "lv" out of "lv1x" leaves "1x" and out of "lvlv" leaves nothing, so neither is a
    // number. Blanks around the 30 are allowed. The key "levels" does not contain "lv" and passes
    // without a message.
    const auto table = LoadTable<ShopVendorConfig>(R"({"lv1x": {"a": {"productId": 5}}, "levels": {"a": {}},
        "lvlv": {"a": {"productId": 6}}, "lv 30 ": {"a": {"productId": 30}}})");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Sheet invalid: lv1x", "Sheet invalid: lvlv"}));
    EXPECT_EQ(Ids(table->GetListShopVendorProductInfos(30)), (std::vector<int32_t>{30}));
    EXPECT_TRUE(table->GetListShopVendorProductInfos(29).empty());
}

TEST(ShopVendorConfigTest, RepeatedBracketsAndUnreadableValuesEndTheLoad) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Bracket 0 is taken even when the text has no "items" sheet, so "lv0" collides. "lv10" and
    // "10lv" both come down to 10, as the letters may stand on either side of the number.
    const Case cases[] = {
        {R"({"lv0": {}})", "An item with the same key has already been added. Key: 0"},
        {R"({"lv10": {}, "10lv": {}})", "An item with the same key has already been added. Key: 10"},
    };
    for (const auto& c : cases) {
        try {
            LoadTable<ShopVendorConfig>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    try {
        // The key is a good bracket, but its value is an array, and the message names the sheet.
        LoadTable<ShopVendorConfig>(R"({"lv10": [1]})");
        ADD_FAILURE() << "a list loaded as a sheet";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "The sheet 'lv10' is not a JSON object");
    }
    // Here the sheet is sound and a row or one of its values is not. That ends the whole load with
    // another exception type, where a bad bracket key merely drops its sheet.
    const Case casts[] = {
        {R"({"lv10": {"a": 5}})", "A row of ShopVendorProductInfo must be a JSON object"},
        {R"({"lv10": {"a": {"productId": 1, "enable": true}}})",
         "Cannot convert true to a 32-bit integer for property 'enable' of ShopVendorProductInfo: a vendor sheet row "
         "holds no flags"},
        {R"({"lv10": {"a": {"weight": "heavy"}}})",
         "Cannot convert \"heavy\" to a 32-bit integer for property 'weight' of ShopVendorProductInfo"},
    };
    for (const auto& c : casts) {
        try {
            LoadTable<ShopVendorConfig>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const core::InvalidCastError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ShopVendorConfigTest, RandomEquipmentListsSplitAtTheirEqualsSign) {
    // The recipe is filled by hand because the splitting needs no table. In "2=40" the left side
    // gives the grade TWO, the right side the percentage 40, and the full text stays in RawValue.
    ShopVendorConfig::RandomEquipment recipe;
    recipe.grades = {"1=60", "2=40"};
    recipe.rarities = {"RARE=100"};
    recipe.types = {"WEAPON=50", "RING=50"};
    const auto grades = recipe.GradeDropPercentages();
    // An assertion, since the lines below index the second entry.
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[1].Grade, EquipmentTier::TWO);
    EXPECT_EQ(grades[1].Percentage, 40);
    EXPECT_EQ(grades[1].RawValue, "2=40");
    EXPECT_EQ(recipe.RarityDropPercentages()[0].Rarity, Rarity::RARE);
    EXPECT_EQ(recipe.TypeDropPercentages()[1].Type, EquipmentType::RING);
    // The rarities were already read once above. The new list is still seen, so the texts are
    // split again on each call, and an unknown name throws at that point.
    recipe.rarities = {"SHINY=100"};
    EXPECT_THROW(recipe.RarityDropPercentages(), core::FormatError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
