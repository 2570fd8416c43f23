/*
 * Runs the asset check for the moves of hero state machines on the shipped content and on copies
 * that each have one move damaged. Every finding becomes a line of source and message, and the
 * whole list is compared. A damaged copy must therefore yield exactly the expected line: a fault
 * that goes unnoticed fails the test, and so does one that causes further findings.
 */
#include "battle/control/HeroMachineMovesCheck.h"

#include <gtest/gtest.h>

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

// Used both as the file to edit and as the source expected in the findings. The check reports
// under the hero's template even where the damage is in config/HeroConfig.json.
constexpr const char* kHeroFile = "templates/Characters/Group_1/1/1_1_Prefab.json";

std::vector<std::string> MovesFindings(const config::ContentSource& content) {
    std::vector<std::string> lines;
    for (const auto& finding : test_support::RunAssetCheck(HeroMachineMovesAssetCheck(), content))
        lines.push_back(finding.source + ": " + finding.message);
    return lines;
}

TEST(HeroMachineMovesCheck, TheShippedHeroesHaveTheirMachinesMoves) {
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the findings themselves.
    EXPECT_EQ(MovesFindings(test_support::ShippedContent()), std::vector<std::string>{});
}

// A move taken out of the hero's template records or out of its table rows.
TEST(HeroMachineMovesCheck, EachMissingMoveIsALoadErrorNamingTheTemplate) {
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        std::string finding;
    };
    // Makes an edit that removes one skill record. The id is captured by copy, because the
    // returned function runs long after this parameter is gone.
    const auto withoutRecord = [](std::string statsId) {
        return [statsId](ContentCopy& copy) {
            copy.EditJson(kHeroFile, [&](Json& model) {
                Json& skills = model["components"][0]["skillConfigs"];
                for (auto it = skills.begin(); it != skills.end(); ++it) {
                    if ((*it)["skillStatsId"] == statsId) {
                        // Erasing invalidates the iterator, so the function leaves at once and
                        // removes the first match only. If no record has the id, the copy stays
                        // intact and the case fails for lack of a finding.
                        skills.erase(it);
                        return;
                    }
                }
            });
        };
    };
    // Removes the table row and leaves the skill's records in place. The messages differ
    // accordingly: a lost record is reported by its stats id, a lost row by the order or the group
    // in which the move was looked up.
    const auto withoutRow = [](std::string key) {
        return [key](ContentCopy& copy) {
            copy.EditJson("config/HeroConfig.json", [&](Json& table) { table["signatureSkillStats"].erase(key); });
        };
    };
    const std::string file = std::string(kHeroFile) + ": hero 1_1: ";
    const Case cases[] = {
        {"the dash's records", withoutRecord("1_1_10"),
         file + "Dash of its state machine: Cannot find skill config for skill stats id of '1_1_10'"},
        {"the third combo step's records", withoutRecord("1_1_3"),
         file + "Combo step 3 of its state machine: Cannot find skill config for skill stats id of '1_1_3'"},
        {"the second jump attack's row", withoutRow("1_1_31"), file + "Jump attack 2 of its state machine: Invalid order of 2"},
        {"the dash attack's row", withoutRow("1_1_11"),
         file + "Dash attack of its state machine: Cannot find Dash for group id '1' sub id '1'"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's damage does not add findings to the next.
        ContentCopy copy;
        c.breakIt(copy);
        EXPECT_EQ(MovesFindings(copy.Source()), std::vector<std::string>{c.finding}) << c.what;
    }
}

// The variants' own needs: hero 2's jump frame, hero 3's second jump, the
// arcane form's dash.
TEST(HeroMachineMovesCheck, EachVariantsOwnMovesAreChecked) {
    struct Case {
        const char* what;
        std::string file;
        std::function<void(Json&)> breakIt;
        std::string finding;
    };
    // The explicit Json& return type is essential. Without it the lambda would return a copy of
    // the array, and the edits below would never reach the model.
    const auto records = [](Json& model) -> Json& { return model["components"][0]["skillConfigs"]; };
    const auto withoutRecord = [records](std::string statsId) {
        return [records, statsId](Json& model) {
            Json& skills = records(model);
            for (auto it = skills.begin(); it != skills.end(); ++it) {
                if ((*it)["skillStatsId"] == statsId) {
                    skills.erase(it);
                    return;
                }
            }
        };
    };
    const std::string hero2 = "templates/Characters/Group_2/1/2_1_Prefab.json";
    const std::string hero3 = "templates/Characters/Group_3/1/3_1_Prefab.json";
    const std::string arcane = "templates/Characters/Group_3/2/3_2_Prefab.json";
    const Case cases[] = {
        {"hero 2's jump without its jump frame", hero2,
         [records](Json& model) {
             for (Json& skill : records(model)) {
                 // The record itself stays and loses only its event frames, so the check has to
                 // look inside the skill to notice. Unlike withoutRecord, the loop goes on and
                 // empties each record with this id.
                 if (skill["skillStatsId"] == "2_1_20") skill["eventFrameConfigs"] = Json::array();
             }
         },
         hero2 + ": hero 2_1: Jump of its state machine: skill '2_1_20' has no event frame of type Jump"},
        {"hero 3 without its second jump's records", hero3, withoutRecord("3_1_21"),
         hero3 + ": hero 3_1: Second jump of its state machine: Cannot find skill config for skill stats id of '3_1_21'"},
        {"the arcane form without its dash's records", arcane, withoutRecord("3_2_10"),
         arcane + ": hero 3_2: Dash of its state machine: Cannot find skill config for skill stats id of '3_2_10'"},
    };
    for (const auto& c : cases) {
        ContentCopy copy;
        copy.EditJson(c.file, c.breakIt);
        EXPECT_EQ(MovesFindings(copy.Source()), std::vector<std::string>{c.finding}) << c.what;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
