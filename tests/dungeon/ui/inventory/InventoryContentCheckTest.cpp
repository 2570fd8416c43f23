#include "dungeon/ui/inventory/InventoryContentCheck.h"

#include <gtest/gtest.h>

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

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
