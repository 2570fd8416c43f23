/*
 * Runs the inventory asset check over the shipped content, which must give no findings, and over
 * copies that the tests damage on purpose. A copy is edited first; then the check is built on its
 * whole folder and run with its source, and the findings are searched by check name and message
 * text.
 */
#include "dungeon/ui/inventory/InventoryContentCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

TEST(InventoryContentCheck, TheShippedGridPartsPass) {
    const auto findings = test_support::RunAssetCheck(InventoryContentAssetCheck(test_support::ShippedContentFolder()),
                                                      test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(InventoryContentCheck, AGridWithRowsZeroHighAndAMissingBadgeAreFound) {
    test_support::ContentCopy copy;
    // The zero height sits on a child object, so the check has to look below the template's root,
    // and the finding names that child, 'Rows', rather than FlatGrid.
    copy.Write("templates/GUIPrefabs/Equipment/FlatGrid.json",
               R"({"name": "FlatGrid", "children": [{"name": "Rows", "components": [
                   {"type": "InventoryRowWrapContent", "itemSize": 0}]}]})");
    copy.Remove("templates/GUIPrefabs/Equipment/AwakenLevelView.json");
    const auto findings =
        test_support::RunAssetCheck(InventoryContentAssetCheck(copy.WholeFolder()), copy.Source());
    EXPECT_TRUE(test_support::HasFinding(findings, "inventory grid", "the grid 'Rows' has rows 0 high"))
        << test_support::DescribeFindings(findings);
    EXPECT_TRUE(test_support::HasFinding(findings, "inventory grid", "no template 'GUIPrefabs/Equipment/AwakenLevelView'"))
        << test_support::DescribeFindings(findings);
}

TEST(InventoryContentCheck, LookAndSetNamesWithoutTextAreFound) {
    test_support::ContentCopy copy;
    copy.EditJson("config/EquipmentVisualConfig.json", [](platform::json::Json& looks) {
        looks["weaponAvailables"]["2"]["localizeName"]["character31"] = "ITEM_WEAPON_UNNAMED";
        looks["sets"]["1"]["localizeName"] = "EQUIPMENT_SET_UNNAMED";
    });
    const auto findings = test_support::RunAssetCheck(InventoryContentAssetCheck(copy.WholeFolder()), copy.Source());
    for (const char* key : {"ITEM_WEAPON_UNNAMED", "EQUIPMENT_SET_UNNAMED"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(test_support::HasFinding(findings, "inventory grid",
                                             std::string("the look table names '") + key + "', which has no text"))
            << test_support::DescribeFindings(findings);
    }
    // The exact count shows that each edit causes one finding and that the rest of the copied
    // content adds none; HasFinding alone would let extra findings pass.
    EXPECT_EQ(findings.size(), 2u) << test_support::DescribeFindings(findings);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
