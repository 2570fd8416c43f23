/*
 * Runs the AI asset check on the shipped content and on copies damaged on purpose, and compares
 * the findings it reports. Each fault case edits the parsed JSON of tools/AITools.json in a
 * ContentCopy, runs the check on that copy's source and looks for the expected text in the
 * described findings. The shipped content has to give no finding, which also shows that a fault
 * case's finding comes from its edit.
 */
#include "battle/ai/tools/AIAssetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/ai/tools/AIAssetLoading.h"
#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace battle {
namespace GAME_FILE_LOCAL {

TEST(AIAssetCheck, TheShippedAssetHasNoFinding) {
    const auto findings = test_support::RunAssetCheck(AIAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(AIAssetCheck, ReportsEachKindOfFault) {
    struct Case {
        std::string name;
        std::function<void(platform::json::Json&)> edit;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"unknown class", [](auto& asset) { asset["ActionNameToClassConfigs"][0]["className"] = "NoSuchAction"; },
         "no action class 'NoSuchAction'"},
        {"kind without a row",
         [](auto& asset) { asset["dic"][0]["actionName"] = 38; }, "(FOLLOW_TARGET): no class row for its kind"},
        {"short pair", [](auto& asset) { asset["dic"][0]["basicPoint"] = platform::json::Json::array({5}); },
         "basicPoint holds 1 values, not 2"},
        {"unknown trigger kind", [](auto& asset) { asset["dic"][0]["trigger"][0]["type"] = 99; },
         "trigger kind 99 cannot be built"},
        {"dash without a time",
         [](auto& asset) {
             // The finding needs both edits: kind 29 makes the record a DASH, and the pair {0, 0}
             // gives it an end time of 0.
             asset["dic"][0]["actionName"] = 29;
             asset["dic"][0]["originalDuration"] = platform::json::Json::array({0, 0});
         },
         "(DASH): originalDuration ends at 0; the dash would never end by time"},
        {"missing hero tab",
         [](auto& asset) {
             auto& dic = asset["dic"];
             // Erasing returns the iterator after the removed record, so the loop steps forward
             // itself just when it keeps one. The end is read again on every pass because an erase
             // moves it.
             for (auto it = dic.begin(); it != dic.end();) {
                 it = (*it)["mobType"] == "MAIN_CHARACTER_3" ? dic.erase(it) : it + 1;
             }
         },
         "the AI tag 'MAIN_CHARACTER_3' has no tab"},
        {"missing monster tab",
         [](auto& asset) {
             auto& dic = asset["dic"];
             for (auto it = dic.begin(); it != dic.end();) {
                 it = (*it)["mobType"] == "MOB_1002_1" ? dic.erase(it) : it + 1;
             }
         },
         "the AI tag 'MOB_1002_1' has no tab"},
    };
    for (const Case& c : cases) {
        // A new copy for every case keeps one case's fault out of the next one's findings.
        test_support::ContentCopy content;
        content.EditJson("tools/AITools.json", c.edit);
        const std::string described =
            test_support::DescribeFindings(test_support::RunAssetCheck(AIAssetCheck(), content.Source()));
        // Looks for the text anywhere in the description, so a case still passes when its edit
        // brings further findings.
        EXPECT_NE(described.find(c.finding), std::string::npos) << c.name << ":\n" << described;
    }
}

TEST(AIAssetCheck, AMissingAssetIsOneFinding) {
    test_support::ContentCopy content;
    content.Remove("tools/AITools.json");
    const auto findings = test_support::RunAssetCheck(AIAssetCheck(), content.Source());
    // Exactly one finding: the checks that would need the asset's content add none of their own
    // when it is gone.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "Missing the AI asset 'ScriptableObject/AITools'");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
