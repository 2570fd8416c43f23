/*
 * Runs the content checks of the shop's screens on the shipped templates and on damaged copies of
 * them. Check registers the checks, picks one of the two groups and returns its findings for the
 * content source it is given. Shipped content must give no findings, while each single edit must
 * give exactly one that names the template and the widget.
 */
#include "features/shop/ui/ShopScreenComponents.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

// The findings name a template without the leading templates/ folder and the .json ending, so the
// expected texts below differ from these paths.
constexpr const char* kPackRow = "templates/GUIPrefabs/Shop/BasePackView.json";
constexpr const char* kPackCard = "templates/GUIPrefabs/Shop/ShopPackCardView.json";
constexpr const char* kSaleItem = "templates/GUIPrefabs/Shop/ShopBlackFridayItemView.json";
constexpr const char* kOreRune = "templates/GUIPrefabs/Shop/FlashSaleOreRuneBundlePopup.json";

// The shop's screens are the first group, the timed sales' the second.
std::vector<config::ContentFinding> Check(const config::ContentSource& content, std::size_t group = 0) {
    std::vector<config::AssetCheck> checks;
    // The shipped folder is passed even when a copy is checked; the edited files reach the check
    // only through content.
    features::AddShopScreenContentChecks(checks, test_support::ShippedContentFolder());
    EXPECT_EQ(checks.size(), 2u);
    // at() throws if the group was not registered, instead of reading past the end of the list.
    return test_support::RunAssetCheck(checks.at(group), content);
}

TEST(ShopScreenContentCheck, TheShippedRowAndCardHaveEveryWidgetTheirViewsBind) {
    for (std::size_t group : {0u, 1u}) {
        const auto findings = Check(test_support::ShippedContent(), group);
        EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
    }
}

TEST(ShopScreenContentCheck, ATemplateLackingAWidgetIsNamed) {
    struct Case {
        const char* file;
        std::function<void(platform::json::Json&)> edit;
        std::string finding;
        // Only the timed sales' templates set this to 1; the other cases keep the first group.
        std::size_t group = 0;
    };
    // Each edit goes to components[0], so the view that binds the widgets has to stay the first
    // component of its template. An erased binding expects "names no", and a path with no object
    // behind it expects "which is not there".
    const std::vector<Case> cases{
        {kPackRow, [](platform::json::Json& t) { t["components"][0].erase("wg_x2"); },
         "'GUIPrefabs/Shop/BasePackView': the BasePackView names no wg_x2"},
        {kPackRow, [](platform::json::Json& t) { t["components"][0]["lb_sale"] = "Sale/Gone"; },
         "'GUIPrefabs/Shop/BasePackView': the BasePackView names 'Sale/Gone' for lb_sale, which is not there"},
        {kPackCard, [](platform::json::Json& t) { t["components"][0]["go_discount"] = ""; },
         "'GUIPrefabs/Shop/ShopPackCardView': the ShopPackCardView names no go_discount"},
        {kSaleItem, [](platform::json::Json& t) { t["components"][0].erase("icon_offset"); },
         "'GUIPrefabs/Shop/ShopBlackFridayItemView': the ShopBlackFridayItemView names no icon_offset", 1},
        {kOreRune, [](platform::json::Json& t) { t["components"][0]["btn_close"] = "Panel/Gone"; },
         "'GUIPrefabs/Shop/FlashSaleOreRuneBundlePopup': the FlashSaleOreRuneBundlePopup names 'Panel/Gone' for "
         "btn_close, which is not there",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding);
        // A fresh copy per case keeps the edits from piling up, which would raise the number of
        // findings.
        test_support::ContentCopy copy;
        copy.EditJson(c.file, c.edit);
        const auto findings = Check(copy.Source(), c.group);
        // One edit must not set off findings for the widgets left intact; this also guards the
        // read of findings[0].
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_NE(findings[0].message.find(c.finding), std::string::npos) << findings[0].message;
    }
    test_support::ContentCopy copy;
    // With the whole template gone, the check reports the file once and not each of its widgets.
    copy.Remove(kPackRow);
    const auto findings = Check(copy.Source());
    ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
    EXPECT_NE(findings[0].message.find("no template 'GUIPrefabs/Shop/BasePackView'"), std::string::npos)
        << findings[0].message;
}

}  // namespace GAME_FILE_LOCAL
