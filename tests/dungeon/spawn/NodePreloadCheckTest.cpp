/*
 * Runs the node preload check on the shipped content, where it must find nothing, and then on
 * copies of that content which are each damaged in one spot. For a damaged copy the described
 * findings must contain a sentence that leads from the table row through the monster to the model
 * path. The game layers are loaded before either run.
 */
#include "dungeon/spawn/NodePreloadCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"
#include "support/platform/GameLayers.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using platform::json::Json;

// Guards the data as well as the check: a table row added without its model makes this test fail,
// and the described findings say which one.
TEST(NodePreloadCheck, EveryShippedNodeFindsTheModelsOfItsMonstersAndTheHeroes) {
    test_support::LoadGameLayers();
    const auto findings =
        test_support::RunAssetCheck(NodePreloadAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

// Drops the model's first active skill record's stats key for one no table lists.
void RenameFirstSkill(Json& tree, const std::string& key) {
    // Components are taken by reference so that the change lands in the tree itself. Only entry 0
    // of a matching component is renamed; its other skills keep their keys.
    for (auto& component : tree["components"]) {
        if (component["type"] == "ActiveSkillEventFrameConfig") component["skillConfigs"][0]["skillStatsId"] = key;
    }
}

TEST(NodePreloadCheck, NamesTheRowTheMonsterAndThePathOfEachUnresolvedModel) {
    // The finding is a part of the expected report, not the whole of it.
    struct Case {
        const char* name;
        std::function<void(test_support::ContentCopy&)> breakIt;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"a map-2 monster without its model",
         [](auto& content) { content.Remove("templates/Characters/Group_4002/1/4002_1_Prefab.json"); },
         "DungeonConfig dungeons row '11': its monster '4002_1_11': no model 'Characters/Group_4002/1/4002_1_Prefab'"},
        {"a monster only a boss summons",
         [](auto& content) { content.Remove("templates/Characters/Group_4201/1/4201_1_Prefab.json"); },
         "BloodyTowerConfig floors row '320': its monster '4201_1' summoned by its monster '4200_1_27': no model "
         "'Characters/Group_4201/1/4201_1_Prefab'"},
        {"a challenge sample's monster without its model",
         [](auto& content) { content.Remove("templates/Characters/Group_75003/1/75003_1_Prefab.json"); },
         "DailyChallengeConfig samples row '7': its monster '75003_1_10': no model "
         "'Characters/Group_75003/1/75003_1_Prefab'"},
        {"a model without its skill records",
         [](auto& content) {
             content.EditJson("templates/Characters/Group_9100/2/9100_2_Prefab.json", [](Json& tree) {
                 // Relies on the skill records being the first component in this model's file. If
                 // the order there changes, another component is removed and the expected finding
                 // does not appear.
                 tree["components"].erase(tree["components"].begin());
             });
         },
         "DungeonConfig dungeonTutorial row '0': its monster '9100_2_1': model 'Characters/Group_9100/2/9100_2_Prefab' "
         "has no ActiveSkillEventFrameConfig"},
        {"a skill record without its stats row",
         [](auto& content) {
             // The new key belongs to the same monster but has no row in the monster table, so the
             // model still loads and the stats lookup is what fails.
             content.EditJson("templates/Characters/Group_2000001/1/2000001_1_Prefab.json",
                              [](Json& tree) { RenameFirstSkill(tree, "2000001_1_0"); });
         },
         "RaidBossConfig rooms row '601': its monster '2000001_1_30': skill '2000001_1_0' of model "
         "'Characters/Group_2000001/1/2000001_1_Prefab' has no stats row in Config/MonsterConfig"},
        {"the arcane form without its model",
         [](auto& content) { content.Remove("templates/Characters/Group_3/2/3_2_Prefab.json"); },
         "heroes: hero 3_2: no model 'Characters/Group_3/2/3_2_Prefab'"},
        {"a layout spawning what is no monster",
         [](auto& content) {
             content.EditJson("templates/MapConfig/Tower/Floor/floor_05.json", [](Json& tree) {
                 // Walks by index to one spawn trigger in the floor's layout and overwrites its
                 // monster id with a word that can't be read as one. The indices follow the
                 // nesting of floor_05.json and must change with it.
                 tree["children"][1]["children"][0]["children"][0]["children"][0]["components"][0]
                     ["mainTriggerInspector.monsterId"] = "boss";
             });
         },
         "BloodyTowerConfig floors row '305': it spawns 'boss', which is no monster id"},
    };
    test_support::LoadGameLayers();
    for (const Case& c : cases) {
        // A new copy for each case, so that one case's damage can't show up in the findings of the
        // next.
        test_support::ContentCopy content;
        c.breakIt(content);
        const std::string described =
            test_support::DescribeFindings(test_support::RunAssetCheck(NodePreloadAssetCheck(), content.Source()));
        // Searching for the sentence allows further findings beside it, for instance when other
        // rows use the same model.
        EXPECT_NE(described.find(c.finding), std::string::npos) << c.name << ":\n" << described;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
