/*
 * Runs the check of the dungeon stages over content files and compares its findings. The shipped
 * content has to give none. A table of cases then edits one JSON file in a copy of the content,
 * either the dungeon configuration or the map layout of node 1, and expects exactly one finding
 * with the full text given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/stage/DungeonStageAssetCheck.h"
#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace GAME_FILE_LOCAL {

using platform::json::Json;

constexpr const char* kNodeOne = "templates/MapConfig/Map1/Spawner/node_01.json";
// Prefix of the message expected in each broken case, also for edits to DungeonConfig.json. A new
// case therefore has to break stage 1 of dungeon 1 and nothing else.
constexpr const char* kWhere = "templates/MapConfig/Map1/Spawner/node_01, dungeon 1 stage 1: ";

std::vector<std::string> Messages(const std::vector<config::ContentFinding>& findings) {
    std::vector<std::string> messages;
    // The source is checked on the way, so callers compare only the texts, in the order reported.
    for (const auto& finding : findings) {
        EXPECT_EQ(finding.source, "dungeon stages");
        messages.push_back(finding.message);
    }
    return messages;
}

TEST(DungeonStageAssetCheckTest, TheShippedStagesPass) {
    const auto findings =
        test_support::RunAssetCheck(dungeon::DungeonStageAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(Json&)> edit;
    std::string message;
};

// The first trigger object of node 1's first stage.
Json& FirstTrigger(Json& layout) {
    // The fixed indices mirror how node_01.json nests its objects; if that nesting changes, this
    // path has to follow. A reference is returned so that a case can edit the object in place.
    return layout["children"][1]["children"][0]["children"][0]["children"][0]["components"][0];
}

class DungeonStageAssetCheckBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DungeonStageAssetCheckBrokenTest, NamesTheFault) {
    const BrokenCase& c = GetParam();
    // A new copy for each case keeps one edit from reaching another case.
    test_support::ContentCopy copy;
    copy.EditJson(c.file, c.edit);
    const auto findings = test_support::RunAssetCheck(dungeon::DungeonStageAssetCheck(), copy.Source());
    // Comparing whole lists fails on an extra finding as well as on a missing one, so an edit must
    // not upset a second rule.
    EXPECT_EQ(Messages(findings), (std::vector<std::string>{kWhere + c.message}));
}

// Goals are written as a name and cookies joined by dots, losing conditions with an underscore:
// "KillAllEnemy.three" is reported as KillAllEnemyGoal (three), and "CountdownTimer_soon" fails on
// the text 'soon'. In the last case the first trigger moves to wave 3, and the message names wave
// 2, the entry listed after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DungeonStageAssetCheckBrokenTest,
    ::testing::Values(
        BrokenCase{
            "ABossGoal", "config/DungeonConfig.json",
            [](Json& t) { t["stages"]["11"]["goals"] = Json::array({"KillSpecificTypeOfEnemy.Boss.1"}); },
            "goal KillSpecificTypeOfEnemyGoal (Boss, 1) counts monsters of type 'Boss', but every dead monster is "
            "recorded as Normal, so it is never achieved"},
        BrokenCase{"AGoalCountThatIsNoNumber", "config/DungeonConfig.json",
                   [](Json& t) { t["stages"]["11"]["goals"] = Json::array({"KillAllEnemy.three"}); },
                   "goal KillAllEnemyGoal (three) does not build: Input string was not in a correct format: 'three'"},
        BrokenCase{"AStageWithoutGoals", "config/DungeonConfig.json",
                   [](Json& t) { t["stages"]["11"]["goals"] = Json::array(); }, "has no goal, so it never completes"},
        BrokenCase{
            "ATimerWithoutSeconds", "config/DungeonConfig.json",
            [](Json& t) { t["stages"]["11"]["losingConditions"] = Json::array({"CountdownTimer_soon"}); },
            "losing condition 'CountdownTimer' does not build: Input string was not in a correct format: 'soon'"},
        BrokenCase{
            "ASpawnBandWithoutPositions", kNodeOne,
            [](Json& t) { FirstTrigger(t)["mainTriggerInspector.xAxisDensity"] = 0; },
            "wave 1 main trigger SpawnOverTimeTrigger (1002_1_1, 1, 1.5, 2, 8, 0, 2, 0): its amplitude and density "
            "give no value to draw"},
        BrokenCase{"AWaitOfOneCandidateOverAWideBand", kNodeOne,
                   [](Json& t) {
                       // The two values reappear in the message as the second and third numbers of
                       // (0, 3, 1), so changing them here means changing that text.
                       FirstTrigger(t)["startTriggerInspector.waitTimeAmplitude"] = 3;
                       FirstTrigger(t)["startTriggerInspector.waitTimeDensity"] = 1;
                   },
                   "wave 1 start trigger WaitForSecondsTrigger (0, 3, 1): its amplitude and density give no value to "
                   "draw"},
        BrokenCase{"WavesOutOfOrder", kNodeOne, [](Json& t) { FirstTrigger(t)["wave"] = 3; },
                   "wave 2 is listed after wave 3; the waves run by ascending order"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace GAME_FILE_LOCAL
