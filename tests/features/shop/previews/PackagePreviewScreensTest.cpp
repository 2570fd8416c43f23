/*
 * Runs the content check for the package preview popups, first on the shipped content and then on
 * copies damaged by one edit each. Check fetches the single check the feature registers and runs
 * it over whichever content source a test passes in. Shipped content must give no findings, while
 * a damaged copy must give exactly one, whose message contains the expected text.
 */
#include "features/shop/previews/PackagePreviewScreens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPlus = "templates/GUIPrefabs/Shop/BundlePackageOneProductPlusPopup.json";
constexpr const char* kSlot = "templates/GUIPrefabs/Shop/OneProductEquipmentView.json";

std::vector<config::ContentFinding> Check(const config::ContentSource& content) {
    std::vector<config::AssetCheck> checks;
    features::AddPackagePreviewContentChecks(checks, test_support::ShippedContentFolder());
    // A wrong count does not end the function here; with an empty list, at(0) then throws instead
    // of reading past the end.
    EXPECT_EQ(checks.size(), 1u);
    return test_support::RunAssetCheck(checks.at(0), content);
}

TEST(PackagePreviewScreensCheck, TheShippedPopupsAndSlotsHaveEveryWidgetTheirViewsBind) {
    const auto findings = Check(test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(PackagePreviewScreensCheck, ATemplateLackingAWidgetIsNamed) {
    struct Case {
        const char* file;
        std::function<void(platform::json::Json&)> edit;
        std::string finding;
    };
    // A binding breaks in three ways here: its key is gone, its path leads nowhere, or its path is
    // empty. The empty path is reported like the missing key, as a name not given.
    const std::vector<Case> cases{
        {kPlus, [](platform::json::Json& t) { t["components"][0].erase("buttonTest"); },
         "'GUIPrefabs/Shop/BundlePackageOneProductPlusPopup': the BundlePackageOneProductPlusPopup names no buttonTest"},
        {kPlus, [](platform::json::Json& t) { t["components"][0]["info2.sp_icon"] = "Panel/Highlights/Gone"; },
         "names 'Panel/Highlights/Gone' for info2.sp_icon, which is not there"},
        {kSlot, [](platform::json::Json& t) { t["components"][1]["sp_random"] = ""; },
         "'GUIPrefabs/Shop/OneProductEquipmentView': the OneProductEquipmentView names no sp_random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        // A new copy for each case keeps one edit from adding a finding to the next.
        test_support::ContentCopy copy;
        copy.EditJson(c.file, c.edit);
        const auto findings = Check(copy.Source());
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_NE(findings[0].message.find(c.finding), std::string::npos) << findings[0].message;
    }
}

}  // namespace GAME_FILE_LOCAL
