/*
 * Breaks game content in one place at a time and checks that the content check reports it where a
 * maintainer would look. A table of cases pairs an edit with the source and the message fragments
 * expected. The loop at the end gives each case its own ContentCopy, applies the edit, runs
 * CheckContent on the result and searches the findings. The two helpers at the top find the
 * template nodes that the edits change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "config/ConfigTables.h"
#include "config/check/ContentCheck.h"
#include "platform/json/Json.h"
#include "support/config/ContentCopy.h"

namespace config {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ContentCopy;

// The first trigger of a template's first stage and first wave.
Json& FirstTrigger(Json& tree) {
    // Below SpawnPos the levels are stage, wave and spawn node, and the trigger fields sit in that
    // node's first component. In node_03 this is SpawnPos/stage0/Wave1/Spawn1_1. The result refers
    // into the tree, so assigning through it edits the template itself.
    for (auto& child : tree["children"]) {
        if (child["name"] == "SpawnPos") return child["children"][0]["children"][0]["children"][0]["components"][0];
    }
    // A template without the node fails the test here instead of passing on unbroken.
    throw std::runtime_error("no SpawnPos");
}

// Returns the node itself, so callers can remove, rename or append stages among its children.
Json& SpawnPos(Json& tree) {
    for (auto& child : tree["children"]) {
        if (child["name"] == "SpawnPos") return child;
    }
    throw std::runtime_error("no SpawnPos");
}

// A case passes when at least one finding matches; further findings caused by the same edit do no
// harm.
TEST(ModeContentCheckTest, BrokenTemplatesAndModeTablesAreNamedWithTheirFileAndNode) {
    // One broken spot and the report it must lead to.
    struct Case {
        // Label printed when the case fails.
        const char* what;
        // Edits the copy before it is checked; it must cause the expected finding by itself.
        std::function<void(ContentCopy&)> breakIt;
        // Must equal the finding's source in full. It is written without ".json", whereas the
        // paths given to EditJson and Remove include it.
        const char* source;
        // Fragments that must all occur in the message of one and the same finding.
        std::vector<const char*> mentions;
    };
    // Captured by reference in the cases below, so it has to stay in scope until the loop has run
    // them. Dungeon rows 3, 23 and 43 all use this template, so one edit can be reported for
    // different rows.
    const std::string node03 = "templates/MapConfig/Map1/Spawner/node_03.json";
    const Case cases[] = {
        {"a trigger naming no trigger kind",
         [&](ContentCopy& copy) {
             // This spelling matches no trigger name, so reading the name already fails.
             // "Undefined" in the next case is rejected with a different message.
             copy.EditJson(node03, [](Json& t) { FirstTrigger(t)["mainTriggerInspector.triggerName"] = "SpawnOvertime"; });
         },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"DungeonConfig dungeons row '3' names it", "at node 'node_03/SpawnPos/stage0/Wave1/Spawn1_1'",
          "names no TriggerName: 'SpawnOvertime'"}},
        {"a trigger left undefined",
         [&](ContentCopy& copy) {
             copy.EditJson(node03, [](Json& t) { FirstTrigger(t)["mainTriggerInspector.triggerName"] = "Undefined"; });
         },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"node 'SpawnPos/stage0/Wave1/Spawn1_1'", "Not recognized trigger name of 'Undefined'"}},
        {"a template that is gone", [&](ContentCopy& copy) { copy.Remove(node03); },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"DungeonConfig dungeons row '23' names it", "Template 'MapConfig/Map1/Spawner/node_03' not found"}},
        {"a stage spawning more than its goal counts",
         [&](ContentCopy& copy) {
             // With 3 here stage0 spawns 4 in total, one more than the 3 kills that stage 31 asks
             // for.
             copy.EditJson(node03, [](Json& t) { FirstTrigger(t)["mainTriggerInspector.spawnCount"] = 3; });
         },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"DungeonConfig dungeons row '43'", "stage 31 must kill 3, but stage0 of the template spawns 4"}},
        {"a monster without level rows",
         [&](ContentCopy& copy) {
             // The id is well formed but has no row in level_1_3_HARD, the level table named for
             // dungeon row 23.
             copy.EditJson(node03, [](Json& t) { FirstTrigger(t)["mainTriggerInspector.monsterId"] = "1002_1_99"; });
         },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"DungeonConfig dungeons row '23'", "the monster '1002_1_99' of node 'SpawnPos/stage0/Wave1/Spawn1_1'",
          "MonsterConfig level_1_3_HARD"}},
        {"a layout with a stage too few",
         [&](ContentCopy& copy) { copy.EditJson(node03, [](Json& t) { SpawnPos(t)["children"].erase(1); }); },
         "templates/MapConfig/Map1/Spawner/node_03",
         {"Dungeon 3: the table gives 2 stages and the level template 1"}},
        {"a child of SpawnPos that is no stage",
         [&](ContentCopy& copy) { copy.EditJson(node03, [](Json& t) { SpawnPos(t)["children"][1]["name"] = "boss"; }); },
         "templates/MapConfig/Map1/Spawner/node_03", {"SpawnPos game object has 2 children, all of them should only be stage"}},
        {"waves out of order",
         [&](ContentCopy& copy) { copy.EditJson(node03, [](Json& t) { FirstTrigger(t)["wave"] = 3; }); },
         "templates/MapConfig/Map1/Spawner/node_03", {"stage0: wave 2 comes after wave 3"}},
        {"a missing gate",
         [&](ContentCopy& copy) {
             // Removes the whole Gates node. Stages need one gate fewer than their own number, so
             // two stages need one.
             copy.EditJson(node03, [](Json& t) {
                 for (auto it = t["children"].begin(); it != t["children"].end(); ++it) {
                     if ((*it)["name"] == "Gates") {
                         t["children"].erase(it);
                         // Erasing invalidates the iterator, so the loop has to end before it is
                         // advanced.
                         break;
                     }
                 }
             });
         },
         "templates/MapConfig/Map1/Spawner/node_03", {"2 stages need 1 gates and stage activators between them"}},
        {"a tower floor without its template",
         [](ContentCopy& copy) { copy.Remove("templates/MapConfig/Tower/Floor/floor_07.json"); },
         "templates/MapConfig/Tower/Floor/floor_07", {"BloodyTowerConfig floors row '307' names it", "not found"}},
        {"a raid room laid out without raid positions",
         [](ContentCopy& copy) {
             // Changes the root's type and drops the raid field, which leaves an ordinary dungeon
             // layout where the room needs a RaidConfigInspector.
             copy.EditJson("templates/MapConfig/Raid/Room/lab1_room.json", [](Json& t) {
                 t["components"][0]["type"] = "DungeonConfigInspector";
                 t["components"][0].erase("CompanionSpawnPositions");
             });
         },
         "templates/MapConfig/Raid/Room/lab1_room", {"RaidBossConfig rooms row '601' names it, but its root has no a RaidConfigInspector"}},
        {"a daily sample spawning a monster without challenge rows",
         [](ContentCopy& copy) {
             // Daily monsters are looked up in DailyChallengeMonsterConfig by difficulty, and this
             // id has no row there at NORMAL.
             copy.EditJson("templates/MapConfig/Daily/Sample/sample_03.json",
                           [](Json& t) { FirstTrigger(t)["mainTriggerInspector.monsterId"] = "4200_1_10"; });
         },
         "templates/MapConfig/Daily/Sample/sample_03",
         {"DailyChallengeConfig samples row '3'", "has no row in DailyChallengeMonsterConfig at NORMAL"}},
        {"an arena ground with a spawn challenge",
         [](ContentCopy& copy) {
             // Adds a second stage object, while the arena's ground plays one stage.
             copy.EditJson("templates/MapConfig/Arena/Info/stageInfo.json", [](Json& t) { SpawnPos(t)["children"].push_back({{"name", "stage1"}}); });
         },
         "templates/MapConfig/Arena/Info/stageInfo", {"the arena's ground plays 1 stages on its 2 stage objects"}},
        {"a reward pool that does not total 100",
         [](ContentCopy& copy) {
             // The rates of a round are added up, so changing a single row is enough to move round
             // NORMAL_1 away from 100.
             copy.EditJson("config/DailyChallengeRewardConfig.json", [](Json& t) { t["rewards"]["1"]["rate"] = 69.5; });
         },
         "DailyChallengeRewardConfig", {"total rate of rewards at round 'NORMAL_1' is not 100"}},
        {"an arena day without rewards",
         [](ContentCopy& copy) {
             copy.EditJson("config/ArenaConfig.json", [](Json& t) {
                 // All three slots of day 2 are overwritten, so no earlier value is left in them.
                 for (const char* slot : {"itemType1", "itemType2", "itemType3"}) t["dailyRewards"]["2"][slot] = "Souls";
             });
         },
         "ArenaConfig", {"Not found reward for participate 2"}},
        {"a tier whose promotion list starts with a row of rank 0",
         [](ContentCopy& copy) {
             copy.EditJson("config/ArenaConfig.json", [](Json& t) {
                 // Changes each CHAMPION row, so the first one has rank 0 whatever the order of
                 // the list.
                 for (auto& row : t["PromotionArenaRankReward"])
                     if (row["tier"] == "CHAMPION") row["rank"] = 0;
             });
         },
         "ArenaConfig", {"PromotionArenaRankReward: the first CHAMPION row has rank 0"}},
        {"an arena tier without its scaling row",
         [](ContentCopy& copy) { copy.EditJson("config/ArenaConfig.json", [](Json& t) { t["scalePowerByTier"].erase("3"); }); },
         "ArenaConfig", {"scalePowerByTier has no row for GOLD"}},
        {"an arena scaling row that zeroes a fighter's attack",
         [](ContentCopy& copy) {
             // The row stays in place, unlike in the case before; here its value is what gets
             // rejected.
             copy.EditJson("config/ArenaConfig.json", [](Json& t) { t["scalePowerByTier"]["4"]["opponentAttackMultiplier"] = 0; });
         },
         "ArenaConfig", {"scalePowerByTier row '4' has a multiplier of 0"}},
        {"a raid without season-0 sheets",
         [](ContentCopy& copy) { copy.EditJson("config/RaidBossConfig.json", [](Json& t) { t.erase("seasonalRewardsId_0"); }); },
         "RaidBossConfig", {"the season-0 sheets are missing"}},
        {"an open raid difficulty without a milestone reached from the start",
         [](ContentCopy& copy) { copy.EditJson("config/RaidBossConfig.json", [](Json& t) { t["globalKillRewards"].erase("4"); }); },
         "RaidBossConfig", {"HARD has no global reward row of kill threshold 0"}},
        {"a raid season without its last bracket",
         [](ContentCopy& copy) {
             copy.EditJson("config/RaidBossConfig.json", [](Json& t) {
                 Json& rows = t["seasonalRewardsValue_0"];
                 for (auto row = rows.begin(); row != rows.end(); ++row) {
                     // A lowestRank of -1 marks a difficulty's last bracket. Both conditions are
                     // needed, so that the bracket removed is the NORMAL one named in the message.
                     if ((*row)["difficulty"] == "NORMAL" && (*row)["lowestRank"] == -1) {
                         rows.erase(row);
                         // The erase leaves row invalid, so the search stops here.
                         break;
                     }
                 }
             });
         },
         "RaidBossConfig", {"seasonalRewardsValue_0 has no last NORMAL row (lowest rank -1)"}},
        {"a playable floor without a row",
         [](ContentCopy& copy) { copy.EditJson("config/BloodyTowerConfig.json", [](Json& t) { t["floors"].erase("330"); }); },
         "BloodyTowerConfig", {"floor 30 is playable but has no row"}},
        {"a daily round naming a missing sample",
         [](ContentCopy& copy) {
             // Appends to the list and keeps its samples, so the finding has to single out 77.
             copy.EditJson("config/DailyChallengeConfig.json", [](Json& t) { t["rounds"]["1"]["samples"].push_back(77); });
         },
         "DailyChallengeConfig", {"rounds row '1': sample 77 does not exist"}},
        {"a star chest of a misspelt difficulty",
         [](ContentCopy& copy) {
             // Names are compared with case: "Hard" is refused although HARD is a difficulty.
             copy.EditJson("config/ScenarioStarChestConfig.json", [](Json& t) { t["chests"]["111"]["difficulty"] = "Hard"; });
         },
         "ScenarioStarChestConfig", {"chests row '111': difficulty 'Hard' names no ScenarioDifficulty"}},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so edits do not add up and a finding cannot stem from an
        // earlier case.
        ContentCopy copy;
        c.breakIt(copy);
        const ContentReport report = CheckContent(copy.Source(), GameTableTypes());
        std::ostringstream text;
        // The full report is written to text so that a failing case shows what was found instead.
        PrintContentReport(report, text);
        bool found = false;
        for (const auto& finding : report.findings) {
            if (finding.source != c.source) continue;
            // Starts as true again for each finding, so fragments spread over two messages do not
            // count as a match.
            bool all = true;
            for (const char* mention : c.mentions) all = all && finding.message.find(mention) != std::string::npos;
            found = found || all;
        }
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_TRUE(found) << c.what << ":\n" << text.str();
    }
}

}  // namespace
}  // namespace config
