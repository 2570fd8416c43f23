/*
 * Runs the content check for skill extras over the boss's shipped files, first untouched and then
 * with one fault put in at a time. FindingsAfter edits a temporary copy of the content, runs the
 * check on it and returns the findings as text. The shipped content must give an empty text, and a
 * broken copy must give one that names the file, the skill and the fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "skills/kinds/SkillExtrasCheck.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

constexpr const char* kBoss = "templates/Characters/Group_2000001/1/2000001_1_Prefab.json";

// Edits the extras (as JSON) or the record of one of the boss's shipped
// skills in a copy of the content, and answers the check's findings.
std::string FindingsAfter(const std::string& skillId, const std::function<void(platform::json::Json&)>& editSkill) {
    // A new copy for each call, so the fault of one case does not carry over into the next.
    test_support::ContentCopy copy;
    copy.EditJson(kBoss, [&](platform::json::Json& model) {
        for (platform::json::Json& skill : model["components"][0]["skillConfigs"]) {
            // An id that matches no row changes nothing. The findings then stay empty and the case
            // fails on its searches instead of passing unnoticed.
            if (skill["skillStatsId"] == skillId) editSkill(skill);
        }
    });
    return test_support::DescribeFindings(test_support::RunAssetCheck(SkillExtrasAssetCheck(), copy.Source()));
}

// A skill's extras are stored as a string that itself holds JSON. This adapts an edit of the
// decoded extras to an edit of the whole record: parse the string, change it, and write it back as
// a string.
std::function<void(platform::json::Json&)> EditExtras(const std::function<void(platform::json::Json&)>& edit) {
    // Captured by value, because the returned function is called long after the argument has gone.
    return [edit](platform::json::Json& skill) {
        platform::json::Json extras = platform::json::Json::parse(skill["extras"].get<std::string>());
        edit(extras);
        skill["extras"] = extras.dump();
    };
}

TEST(Boss2000001ContentCheckTest, TheShippedBossPassesAndABrokenRowIsNamedWithItsFileAndSkill) {
    EXPECT_EQ(test_support::DescribeFindings(
                  test_support::RunAssetCheck(SkillExtrasAssetCheck(), test_support::ShippedContent())),
              "");
    struct Case {
        const char* name;
        const char* skillId;
        // Receives the whole skill record. Rows that change a field beside the extras, such as
        // scaleTime or eventFrameConfigs, use it directly, and the others go through EditExtras.
        std::function<void(platform::json::Json&)> edit;
        // Messages count from 1 while the edits index from 0: changing waves[1] is reported as
        // wave 2.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a wave that is a pack", "2000001_1_1",
         EditExtras([](platform::json::Json& e) { e["waves"][0] = e["packs"][0]; }), "wave 1 is no Wave"},
        {"a startup effect past the marked ones", "2000001_1_1",
         EditExtras([](platform::json::Json& e) { e["waves"][1]["__value__"]["startupFrameIndex"] = 1; }),
         "wave 2 uses startup effect 1 of 1"},
        {"randomStep 0", "2000001_1_1",
         EditExtras([](platform::json::Json& e) { e["waves"][0]["__value__"]["randomStep"] = 0; }),
         "wave 1 has a randomStep 0 below 1"},
        {"a fan on a damage frame that is not there", "2000001_1_2",
         EditExtras([](platform::json::Json& e) { e["spawnInfos"][1]["projectileIndex"] = 3; }),
         "pattern 2 uses damage template 3 of 1"},
        {"the dragging shots at speed 0", "2000001_1_3", [](platform::json::Json& s) { s["scaleTime"] = 0; },
         "its scaleTime 0 is not above 0"},
        {"an arc list naming no arc", "2000001_1_4",
         EditExtras([](platform::json::Json& e) { e["spawnWaveConfigs"][1]["trajectoryList"] = "x"; }),
         "stage 2 throws on arcs from an empty pool"},
        {"blood shots without the pool hitbox", "2000001_1_4",
         [](platform::json::Json& s) { s["eventFrameConfigs"].erase(2); },
         "stage 1 throws blood shots, and there is no pool hitbox"},
        {"an arc that never rises", "2000001_1_4",
         EditExtras([](platform::json::Json& e) { e["trajectory"][0]["jumpDurationReachMaxHeight"] = 0; }),
         "arc 1 rises in 0 s"},
        {"chasers without mass", "2000001_1_5", EditExtras([](platform::json::Json& e) { e["mass"] = 0; }),
         "its mass 0 is not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string findings = FindingsAfter(c.skillId, c.edit);
        // Searched for as parts of the text, so further findings caused by the same edit do not
        // fail the case.
        EXPECT_NE(findings.find("2000001_1_Prefab"), std::string::npos) << findings;
        EXPECT_NE(findings.find(std::string("('") + c.skillId + "')"), std::string::npos) << findings;
        EXPECT_NE(findings.find(c.fault), std::string::npos) << findings;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
