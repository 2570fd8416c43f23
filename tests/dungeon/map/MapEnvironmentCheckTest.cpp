/*
 * Runs the map environment check over the shipped content and over copies with a single thing
 * broken. The untouched content must give no findings, which makes the second test meaningful:
 * what it finds comes from the break. Each case edits its own copy, runs the check on that copy's
 * source and looks for the expected sentence in the described findings.
 */
#include "dungeon/map/MapEnvironmentCheck.h"

#include <gtest/gtest.h>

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

// Fails when shipped content gains a row whose resources do not load or lack what the map needs
// from them; the message then lists the findings.
TEST(MapEnvironmentCheck, EveryShippedRowFindsItsSixResourcesAndItsStageCameras) {
    test_support::LoadGameLayers();
    const auto findings = test_support::RunAssetCheck(MapEnvironmentAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

// Each case pairs one edit with the sentence it must cause. The sentence names the config table,
// the row and the template path, so the content can be put right from the message alone.
TEST(MapEnvironmentCheck, NamesTheRowAndThePathOfEachBrokenResource) {
    struct Case {
        const char* name;
        // Changes the copy in place and runs before the check reads it.
        std::function<void(test_support::ContentCopy&)> breakIt;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"terrain collider missing",
         [](auto& content) { content.Remove("templates/MapConfig/Map1/TerrainCollider/collider_1.json"); },
         "DungeonConfig dungeons row '4': its terrain collider 'MapConfig/Map1/TerrainCollider/collider_1' does not load"},
        {"collider without its component",
         [](auto& content) {
             // With its components emptied the template still loads, so the case reaches the check
             // of the root's component and not the "does not load" finding.
             content.EditJson("templates/MapConfig/Tower/TerrainCollider/tower_collider.json",
                              [](Json& tree) { tree["components"] = Json::array(); });
         },
         "BloodyTowerConfig floors row '305': its terrain collider 'MapConfig/Tower/TerrainCollider/tower_collider' "
         "has no MapColliderBoundariesConfig on its root"},
        {"ground without boxes",
         [](auto& content) {
             // "Bottom" itself stays and only its children go, so the finding is about the missing
             // boxes and not about a missing child.
             content.EditJson("templates/MapConfig/Raid/TerrainCollider/raid_collider.json", [](Json& tree) {
                 for (auto& child : tree["children"]) {
                     if (child["name"] == "Bottom") child["children"] = Json::array();
                 }
             });
         },
         "RaidBossConfig rooms row '603': its terrain collider 'MapConfig/Raid/TerrainCollider/raid_collider' has no "
         "ground box under its bottom"},
        {"a third stage without cameras",
         [](auto& content) {
             // Index 2 is the third child, 'Stage3'. The erase depends on the order of the
             // children in the shipped template.
             content.EditJson("templates/MapConfig/Map2/StageCamera/stagecam_3.json",
                              [](Json& tree) { tree["children"].erase(tree["children"].begin() + 2); });
         },
         "DungeonConfig dungeons row '20': its stage cameras 'MapConfig/Map2/StageCamera/stagecam_3' have no 'Stage3' "
         "with 'Left' and 'Right' for stage 3"},
        {"a stage camera without its right bound",
         [](auto& content) {
             // Index 4 is 'Stage5' and index 1 below it is its 'Right'. 'Left' is still there, so
             // the case shows that one bound is not enough.
             content.EditJson("templates/MapConfig/Daily/StageCamera/stagecam_1.json", [](Json& tree) {
                 tree["children"][4]["children"].erase(tree["children"][4]["children"].begin() + 1);
             });
         },
         "DailyChallengeConfig dungeons row '701': its stage cameras 'MapConfig/Daily/StageCamera/stagecam_1' have no "
         "'Stage5' with 'Left' and 'Right' for stage 5"},
        {"influence without its component",
         [](auto& content) {
             content.EditJson("templates/MapConfig/Influence/Influence_1.json",
                              [](Json& tree) { tree["components"] = Json::array(); });
         },
         "DungeonConfig dungeonTutorial row '0': its ground influence 'MapConfig/Influence/Influence_1' has no "
         "MovementInfluenceByEnvironmentConfig on its root"},
        {"camera without a camera",
         [](auto& content) {
             // The template named as the main camera still loads; what it lacks is the Camera
             // component on its root.
             content.EditJson("templates/MapConfig/Camera/camera_1.json", [](Json& tree) { tree["components"] = Json::array(); });
         },
         "RaidBossConfig rooms row '601': its main camera 'MapConfig/Camera/camera_1' has no Camera on its root"},
        {"terrain missing",
         [](auto& content) { content.Remove("templates/MapConfig/Tutorial/Terrain/terrain_1.json"); },
         "DungeonConfig dungeonTutorial row '0': its terrain 'MapConfig/Tutorial/Terrain/terrain_1' does not load"},
        {"an adventure row of the tower mode",
         [](auto& content) {
             // The only case that edits a config table and not a template. No terrain path can be
             // made for this row in the mode TOWER, so the finding gives the reason where a path
             // would stand.
             content.EditJson("config/DungeonConfig.json", [](Json& tables) { tables["dungeons"]["3"]["mode"] = "TOWER"; });
         },
         "DungeonConfig dungeons row '3': its terrain has no path: Undefine TOWER"},
        {"a layout without its inspector",
         [](auto& content) {
             content.EditJson("templates/MapConfig/Map1/Spawner/node_02.json",
                              [](Json& tree) { tree["components"] = Json::array(); });
         },
         "DungeonConfig dungeons row '22': its stage layout 'MapConfig/Map1/Spawner/node_02' has no "
         "DungeonConfigInspector on its root"},
    };
    test_support::LoadGameLayers();
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the breaks from piling up, so a finding cannot come
        // from an earlier case's edit.
        test_support::ContentCopy content;
        c.breakIt(content);
        const std::string described =
            test_support::DescribeFindings(test_support::RunAssetCheck(MapEnvironmentAssetCheck(), content.Source()));
        // The sentence only has to occur somewhere in the text. Further findings do not fail the
        // case, such as those of other rows that use the same broken template.
        EXPECT_NE(described.find(c.finding), std::string::npos) << c.name << ":\n" << described;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
