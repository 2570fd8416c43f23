/*
 * Runs the relic asset check over the shipped content, which must give no findings, and then over
 * copies damaged in one way each. Every case pairs an edit of a fresh copy with a piece of the
 * message that the check must report for it. Three of the four cases alter the same level 2 record
 * of relic 7004, and the fourth removes a template file.
 */
#include "skills/heroes/Ancient/RelicSkillCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills::Ancient {
namespace GAME_FILE_LOCAL {

TEST(RelicSkillCheckTest, TheShippedRelicsPass) {
    const auto findings =
        test_support::RunAssetCheck(RelicSkillAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(RelicSkillCheckTest, AMissingTemplateAWrongKeyAClassNotBuiltAndAShortRegenerationAreNamed) {
    const std::string regeneration = "templates/Skills/Equipments/Ancients/7004/7004_2.json";
    // The wrapper leads an edit to the first skill record of the template's first component. It
    // captures edit by value, because the returned function is called after this parameter is
    // gone.
    const auto editRecord = [](std::function<void(platform::json::Json& skill)> edit) {
        return [edit](platform::json::Json& relic) { edit(relic["components"][0]["skillConfigs"][0]); };
    };
    struct Case {
        const char* name;
        std::function<void(test_support::ContentCopy&)> damage;
        // A part of the expected message, matched with find, so the wording around it may change
        // freely.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a level without its template",
         [](test_support::ContentCopy& copy) { copy.Remove("templates/Skills/Equipments/Ancients/7012/7012_3.json"); },
         "relic skill 7012 at level 3 has no template 'Skills/Equipments/Ancients/7012/7012_3'"},
        {"a record under another key",
         [&](test_support::ContentCopy& copy) {
             copy.EditJson(regeneration, editRecord([](platform::json::Json& skill) { skill["skillStatsId"] = "0_0_7040"; }));
         },
         "it holds no skill record keyed '0_0_7004'"},
        {"a class not built",
         [&](test_support::ContentCopy& copy) {
             copy.EditJson(regeneration, editRecord([](platform::json::Json& skill) { skill["skillClassName"] = "Ancient7006Skill"; }));
         },
         "names the class 'Ancient7006Skill', which is not built"},
        {"a window shorter than its interval",
         [&](test_support::ContentCopy& copy) {
             copy.EditJson(regeneration, editRecord([](platform::json::Json& skill) {
                 // The extras are JSON held as text inside the record, so the whole string is
                 // replaced. The window lasts 1 while the interval is 2.
                 skill["extras"] = R"({"auraInterval": 2, "activeFrame": 0, "duration": 1})";
             }));
         },
         "is shorter than its auraInterval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps one case's damage out of the next one's findings.
        test_support::ContentCopy copy;
        c.damage(copy);
        const auto findings = test_support::RunAssetCheck(RelicSkillAssetCheck(), copy.Source());
        // Exactly one finding means that the damage must not set off follow-up reports; being
        // fatal, the check also guards findings[0] below.
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_NE(findings[0].message.find(c.fault), std::string::npos) << findings[0].message;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills::Ancient
