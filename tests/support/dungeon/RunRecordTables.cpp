/*
 * Writes small game tables as JSON text, maps them into a config manager and builds run records
 * that read them. The constructor maps the dungeon, tower and shard tables and fills in the hero;
 * SetShardRate can map the shard table again later. The records from Record point into this
 * object, so it must outlive them.
 */
#include "support/config/ShippedTableText.h"
#include "support/dungeon/RunRecordTables.h"

#include <fmt/format.h>

#include <string>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/ConfigTables.h"
#include "userdata/records/InventoryData.h"

namespace run_test {

namespace {

// Doubled braces come out as single ones, and {0} to {3} take the arguments. stageIds is pasted in
// as it is, so it must be a JSON array such as "[71, 72]".
std::string DungeonRow(int32_t id, int32_t nodeOrder, int32_t averageTime, const char* stageIds) {
    return fmt::format(R"({{"id": {0}, "mapId": 1, "nodeOrder": {1}, "difficulty": "NORMAL", "mode": "SCENARIO",
        "mimic": [], "averageTime": {2}, "maxExp": 1000, "maxSoul": 400, "stageIds": {3}}})",
                       id, nodeOrder, averageTime, stageIds);
}

// Dungeon 7's goals add up to 4 + 1 kills in stage 71 and 5 in stage 72, which makes 10. Stage 81
// names no number, so dungeon 8 asks for no count; the tutorial row uses the same stage. The rows
// can be inserted with their single braces because fmt does not parse its arguments again.
std::string DungeonTable() {
    return fmt::format(R"({{
        "constants": {{"0": {{"ruleStarHpThreshold": 0.3, "enableResurrectionInDungeon": true}}}},
        "dungeons": {{"7": {0}, "8": {1}}},
        "stages": {{
            "71": {{"id": 71, "goals": ["KillAllEnemy.4", "KillSpecificTypeOfEnemy.Boss.1"], "losingConditions": ["HeroDead"]}},
            "72": {{"id": 72, "goals": ["KillAllEnemy.5"], "losingConditions": ["HeroDead"]}},
            "81": {{"id": 81, "goals": ["KillAllEnemy"], "losingConditions": ["HeroDead"]}}
        }},
        "map": {{"1": {{"id": 1, "name": "MAP_1_NAME"}}}},
        "mimics": {{}}, "difficulty": {{}},
        "dungeonTutorial": {{"0": {2}}}
    }})",
                       DungeonRow(7, 2, 100, "[71, 72]"), DungeonRow(8, 3, 100, "[81]"), DungeonRow(0, 0, 300, "[81]"));
}

}  // namespace

// The table source given to the manager returns nothing for every name, so the content comes from
// the MapConfig calls.
RunRecordTables::RunRecordTables(int32_t shardRate)
    : configs(std::make_shared<config::ConfigManager>(
          config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0")) {
    configs->MapConfig<config::DungeonConfig>(DungeonTable());
    configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
    SetShardRate(shardRate);
    hero.SetDisplayName("Daz");
    hero.exp = 420;
    hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
}

// Maps the whole shard table anew, with only the rate varying. The node "1_2_NORMAL" matches
// dungeon 7's map 1, node order 2 and difficulty NORMAL, and the shard's mirror 5 must stay a key
// under "mirrors".
void RunRecordTables::SetShardRate(int32_t rate) {
    configs->MapConfig<config::MemoryShardConfig>(fmt::format(R"({{
        "shards": {{"1": {{"mirror": 5, "shard": 2, "node": "1_2_NORMAL", "rate": {0}, "texturePath": {{}}}}}},
        "mirrors": {{"5": {{"mirror": 5, "nameLocalize": "MIRROR_5", "storyLocalize": {{}}, "available": true}}}},
        "clips": {{}}
    }})",
                                                              rate));
}

// Every record shares the same hero, board, signals and random source, so draws made through one
// record move the sequence on for the next.
std::unique_ptr<dungeon::DungeonDataManager> RunRecordTables::Record(int32_t node) {
    dungeon::DungeonDataManager::Sources sources;
    sources.mainCharacterData = &hero;
    sources.adventureDungeonEnter = node;
    sources.configManager = configs.get();
    sources.battleRandom = &battleRandom;
    sources.dungeonBlackBoard = &board;
    sources.updateObjectiveListSignal = &listSignal;
    sources.updateObjectiveItemSignal = &itemSignal;
    auto record = std::make_unique<dungeon::DungeonDataManager>(sources);
    // The maximum health is not among the sources filled in above, so it is set on the finished
    // record.
    record->SetMaxHp(1000.0f);
    return record;
}

}  // namespace run_test
