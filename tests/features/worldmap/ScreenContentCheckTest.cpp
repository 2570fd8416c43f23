/*
 * Runs the content check with the world-map screen rules added, over a copy of the shipped
 * content. ScreenFindings collects the messages of that one check; the first test expects none,
 * and the second breaks one thing per case and looks for the message it should cause. A case edits
 * its own ContentCopy, and the edit has to come before ScreenFindings reads the copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/check/ContentCheck.h"
#include "features/worldmap/ScreenContentCheck.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

// The screen check reads its tables, atlases and texts from a folder: the
// changed content as a whole folder of its own.
std::vector<std::string> ScreenFindings(test_support::ContentCopy& copy) {
    const config::ContentReport report =
        config::CheckContent(copy.Source(), config::GameTableTypes(), {features::ScreenContentCheck(copy.WholeFolder())});
    std::vector<std::string> messages;
    // The report can hold findings from other checks as well; the source name picks out the screen
    // check's own.
    for (const config::ContentFinding& finding : report.findings)
        if (finding.source == "world-map screens") messages.push_back(finding.message);
    return messages;
}

// A part of the message is enough, so a case can leave out whatever the check writes around it.
bool Holds(const std::vector<std::string>& findings, const std::string& part) {
    for (const std::string& finding : findings)
        if (finding.find(part) != std::string::npos) return true;
    return false;
}

TEST(ScreenContentCheckTest, TheShippedContentPasses) {
    test_support::ContentCopy copy;
    EXPECT_EQ(ScreenFindings(copy), std::vector<std::string>{});
}

// Each rule names what breaks it.
TEST(ScreenContentCheckTest, EachBrokenRuleIsFound) {
    struct Case {
        const char* what;
        std::function<void(test_support::ContentCopy&)> breakIt;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"a node missing", [](test_support::ContentCopy& c) {
             c.EditJson("config/DungeonConfig.json", [](platform::json::Json& t) { t["dungeons"].erase("5"); });
         }, "map 1 has 9 NORMAL nodes, not 10"},
        {"the example node missing", [](test_support::ContentCopy& c) {
             c.EditJson("config/DungeonConfig.json", [](platform::json::Json& t) {
                 // The row is a reference into the table, so this edits it in place. Moving the
                 // node from order 10 to 11 leaves the row there, but no dungeon answers to
                 // 1_10_HELL any more.
                 for (auto& [key, row] : t["dungeons"].items())
                     if (row["mapId"] == 1 && row["nodeOrder"] == 10 && row["difficulty"] == "HELL") row["nodeOrder"] = 11;
             });
         }, "no dungeon '1_10_HELL'"},
        {"a tomb sprite missing", [](test_support::ContentCopy& c) {
             c.EditJson("config/GameConfigConstant.json", [](platform::json::Json& t) { t["config"]["hellModeMaxTombstone"] = 9; });
         }, "lacks the sprite 'tomb_4'"},
        {"a star reward missing", [](test_support::ContentCopy& c) {
             // A reward of 0 counts as no reward; row 301 is floor 1 and row 302 is floor 2.
             c.EditJson("config/BloodyTowerConfig.json", [](platform::json::Json& t) { t["floors"]["302"]["reward3Star"] = 0; });
         }, "tower floor 2 has no reward3Star"},
        {"floor 1 off the tower's level", [](test_support::ContentCopy& c) {
             c.EditJson("config/BloodyTowerConfig.json", [](platform::json::Json& t) { t["floors"]["301"]["levelRequire"] = 3; });
         }, "tower floor 1 asks level 3, the tower opens at level 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one broken rule from showing up in the next.
        test_support::ContentCopy copy;
        c.breakIt(copy);
        const std::vector<std::string> findings = ScreenFindings(copy);
        EXPECT_TRUE(Holds(findings, c.finding)) << ::testing::PrintToString(findings);
    }
}

}  // namespace GAME_FILE_LOCAL
