/*
 * Runs EffectAssetCheck over the shipped content and over copies broken in one place, and compares
 * the findings with the expected texts. A ContentCopy is edited, its Source() is handed to Check,
 * and the findings come back as a list in which an empty one means nothing was wrong. Each case
 * starts from a fresh copy, so its fault cannot leak into the next. The key check of the asset's
 * top level depends on GAME_DEVELOPER_TOOLS, and the last test expects a different result for each
 * build.
 */
#include "battle/effects/EffectAssetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ContentCopy;

constexpr const char* kAsset = "tools/HackToolsForEffector.json";

std::vector<config::ContentFinding> Check(const config::ContentSource& content) {
    return test_support::RunAssetCheck(EffectAssetCheck(), content);
}

std::string Describe(const std::vector<config::ContentFinding>& findings) { return test_support::DescribeFindings(findings); }

// The number is the position in the EffectEditorInfos array, counted from 0, and it is the same
// number the findings print as "entry 12". The edit changes the copy's JSON and leaves the shipped
// asset alone.
void EditEntry(ContentCopy& copy, int number, const std::function<void(Json&)>& edit) {
    copy.EditJson(kAsset, [&](Json& asset) { edit(asset["EffectEditorInfos"][number]); });
}

TEST(EffectAssetCheckTest, TheShippedAssetHasAnEntryAndATemplateForEveryEffect) {
    const auto findings = Check(test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// The edits rely on what the shipped asset holds at these positions: entry 12 is DropItemMagic,
// entry 5 StunLoop, entry 6 ShackleLoop. Reordering the asset or adding effects means updating the
// numbers and names here, including the 149 of 150 in the first case.
TEST(EffectAssetCheckTest, EachFaultNamesTheEntry) {
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        std::string mention;
    };
    const Case cases[] = {
        {"a missing entry",
         [](ContentCopy& copy) { copy.EditJson(kAsset, [](Json& asset) { asset["EffectEditorInfos"].erase(149); }); },
         "149 entries for 150 effect numbers"},
        {"a path without a template",
         [](ContentCopy& copy) { EditEntry(copy, 12, [](Json& entry) { entry["path"] = "Effect/Fx/Nowhere"; }); },
         "entry 12 (DropItemMagic): Template 'Effect/Fx/Nowhere' not found"},
        {"a template naming an unknown component",
         [](ContentCopy& copy) {
             // Overwrites the template that entry 0 points to, so the entry itself stays valid and
             // the fault comes out of the template. The mention stops after the entry's name,
             // which leaves the rest of the wording free.
             copy.Write("templates/Effect/Fx/BeingHitPath.json", R"({"components": [{"type": "NoSuchThing"}]})");
         },
         "entry 0 (BeingHitPath): "},
        {"an unknown anchor", [](ContentCopy& copy) { EditEntry(copy, 5, [](Json& entry) { entry["effectPos"] = 7; }); },
         "entry 5 (StunLoop): effectPos 7 is no StatusEffectLayer"},
        {"a joint anchor without joints",
         [](ContentCopy& copy) { EditEntry(copy, 6, [](Json& entry) { entry["effectPos"] = 3; }); },
         "entry 6 (ShackleLoop): a Joints effect names no joints"},
        {"an asset that does not read", [](ContentCopy& copy) { copy.Write(kAsset, R"({"EffectEditorInfos": 3})"); },
         "EffectEditorInfos"},
        {"no asset", [](ContentCopy& copy) { copy.Remove(kAsset); }, "the effect tool asset is missing"},
        {"a misspelt key of an entry",
         [](ContentCopy& copy) { EditEntry(copy, 2, [](Json& entry) { entry["durationInFrame"] = 3; }); },
         "tools/HackToolsForEffector.json, row 'EffectEditorInfos[2]': nothing reads the key 'durationInFrame'"},
    };
    for (const Case& c : cases) {
        ContentCopy copy;
        c.breakIt(copy);
        const auto findings = Check(copy.Source());
        bool found = false;
        // One fault may give several findings, so it is enough that one of them has both the
        // asset's source name and the mention. The source is the ScriptableObject name, not the
        // path of the JSON file.
        for (const auto& finding : findings) {
            found = found || (finding.source == "ScriptableObject/HackToolsForEffector" &&
                              finding.message.find(c.mention) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.what << ":\n" << Describe(findings);
    }
}

// The misspelt key is reported as a warning where the developer overrides are compiled in. Other
// builds do not check the top level and must stay silent about it.
TEST(EffectAssetCheckTest, TopLevelKeysAreCheckedWhereTheDeveloperOverridesAreRead) {
    ContentCopy copy;
    copy.EditJson(kAsset, [](Json& asset) { asset["skilNoCooldown"] = true; });
    const auto findings = Check(copy.Source());
#ifdef GAME_DEVELOPER_TOOLS
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].message, "tools/HackToolsForEffector.json, the top level: nothing reads the key 'skilNoCooldown'");
    EXPECT_TRUE(findings[0].warning);
#else
    EXPECT_TRUE(findings.empty()) << Describe(findings);
#endif
}

}  // namespace
}  // namespace battle
