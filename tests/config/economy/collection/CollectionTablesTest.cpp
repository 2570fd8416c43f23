/*
 * Loads small JSON texts into the mastery, soul link and memory shard tables and checks what their
 * lookups return. Many rows are written out of order, so a sorted result has to come from the
 * table and not from the text. The tests also fix how a lookup answers when it finds nothing: with
 * null, an empty list or an exception. The shard drop lookup needs a second table, a DungeonConfig
 * that turns a dungeon id into its map, node and difficulty.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

TEST(MasteryConfigTest, MasteriesSortByOrderAndStepsByLevel) {
    LogCapture log;
    const auto table = LoadTable<MasteryConfig>(R"({
      "masteryInfo": {"a": {"id": 2, "order": 5, "statType": "BONUS_DEF", "runeTypeRequireToLevelUp": "DEFENSE"},
                      "b": {"id": 1, "order": 1, "statType": "BONUS_POWER", "runeTypeRequireToLevelUp": "POWER"}},
      "mastery1": {"x": {"level": 2, "runeRequire": 4, "runeRarity": "MAGIC"},
                   "y": {"level": 0}, "z": {"level": 1, "runeRarity": "GOLD"}}})");
    const auto& infos = table->GetMasteryInfos();
    ASSERT_EQ(infos.size(), 2u);
    // Order 1 comes before order 5, although its row is written second.
    EXPECT_EQ(infos[0]->id, 1);
    EXPECT_EQ(infos[0]->GetStatType(), StatType::BONUS_ATK) << "an unknown stat type reads as BONUS_ATK";
    // POWER is not a known rune type, so the getter falls back to DEFENSE instead of throwing.
    EXPECT_EQ(infos[0]->GetRuneType(), userdata::RuneType::DEFENSE);
    EXPECT_EQ(infos[1]->GetStatType(), StatType::BONUS_DEF);
    std::vector<int32_t> levels;
    // The steps are written as levels 2, 0, 1 and must come back as 0, 1, 2.
    for (const auto* step : table->GetMasteryLevelUpInfos(1)) levels.push_back(step->level);
    EXPECT_EQ(levels, (std::vector<int32_t>{0, 1, 2}));
    // Index 1 is the level 1 step, whose unknown rarity GOLD reads as COMMON.
    EXPECT_EQ(table->GetMasteryLevelUpInfos(1)[1]->GetRuneRarity(), userdata::RuneRarity::COMMON);
    EXPECT_EQ(table->GetMasteryLevelUpInfos(1)[2]->GetRuneRarity(), userdata::RuneRarity::MAGIC);
    // The text has no mastery8 at all. An id from 1 to 8 without steps gives an empty list, while
    // 9 and 0 lie outside the range and throw.
    EXPECT_TRUE(table->GetMasteryLevelUpInfos(8).empty()) << "an empty dictionary has no steps";
    EXPECT_THROW(table->GetMasteryLevelUpInfos(9), MissingKeyError);
    EXPECT_THROW(table->GetMasteryLevelUpInfos(0), MissingKeyError);
}

TEST(SoulLinkConfigTest, MilestonesHoldFromTheirThresholdOn) {
    const auto table = LoadTable<SoulLinkConfig>(R"({
      "constants": {"0": {"enabled": true, "characterOrder": [2, 1]}},
      "bonusInfos": {"a": {"characterId": 1, "type": "INCREASE_MASTERY_EXP", "maxBonus": 0.1},
                     "b": {"characterId": 2, "type": "INCREASE_ITEM_DROP_RATE", "maxBonus": 0.2}},
      "milestones": {"1": {"characterId": 1, "powerThreshold": 1000, "bonus": 0.3},
                     "2": {"characterId": 1, "powerThreshold": 100, "bonus": 0.1},
                     "3": {"characterId": 1, "powerThreshold": 500, "bonus": 0.2}}})");
    struct Case {
        int32_t power;
        int32_t milestone;  // 0 for none
        int32_t next;
    };
    // The powers sit on and just beside the thresholds 100, 500 and 1000. A threshold is held as
    // soon as it is equalled, and the next one must be strictly above the power: 100 holds 100 and
    // looks to 500, while 999 still holds 500. Past the last threshold there is no next one.
    const Case cases[] = {{99, 0, 100}, {100, 100, 500}, {500, 500, 1000}, {999, 500, 1000}, {2000, 1000, 0}};
    for (const auto& c : cases) {
        const auto* held = table->FindMilestone(1, c.power);
        const auto* next = table->FindNextMilestone(1, c.power);
        // Null is mapped to 0, which is no threshold in this table, so one comparison covers both
        // found and not found.
        EXPECT_EQ(held ? held->powerThreshold : 0, c.milestone) << c.power;
        EXPECT_EQ(next ? next->powerThreshold : 0, c.next) << c.power;
    }
    // Character 3 has no milestones, so even a high power finds nothing.
    EXPECT_EQ(table->FindMilestone(3, 5000), nullptr);
    EXPECT_EQ(table->FindNextMilestone(3, 0), nullptr);
    EXPECT_EQ(table->GetLowestMilestone(1)->powerThreshold, 100);
    // Character 2 has a bonus row but no milestone, and the bonus does not count as one.
    EXPECT_EQ(table->GetLowestMilestone(2), nullptr);

    EXPECT_EQ(table->GetConfigConstants().characterOrder, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(table->FindBonusInfo(SoulLinkConfig::BonusType::INCREASE_ITEM_DROP_RATE)->characterId, 2);
    EXPECT_EQ(table->FindBonusInfo(SoulLinkConfig::BonusType::INCREASE_AWAKEN_EXP), nullptr);
    // The integer overload searches by characterId, the enum overload above by bonus type. Both
    // give null when no row matches.
    EXPECT_EQ(table->FindBonusInfo(1)->maxBonus, 0.1);
    EXPECT_EQ(table->FindBonusInfo(4), nullptr);
    // Missing constants are an error, unlike the missing bonus rows and milestones above, which
    // read as null.
    EXPECT_THROW(LoadTable<SoulLinkConfig>("{}")->GetConfigConstants(), MissingKeyError);
    // An unknown bonus type raises an error, whereas the unknown names in the mastery table fall
    // back to a default.
    EXPECT_THROW(LoadTable<SoulLinkConfig>(R"({"bonusInfos": {"a": {"type": "MORE_GOLD"}}})")
                     ->FindBonusInfo(SoulLinkConfig::BonusType::INCREASE_MASTERY_EXP),
                 core::FormatError);
}

// Map 1, nodes 3 and 6 at NORMAL (dungeons 3 and 6) and node 3 at HARD (dungeon 23).
std::shared_ptr<DungeonConfig> Nodes() {
    return LoadTable<DungeonConfig>(R"({"dungeons": {
      "3": {"id": 3, "mapId": 1, "nodeOrder": 3, "difficulty": "NORMAL"},
      "6": {"id": 6, "mapId": 1, "nodeOrder": 6, "difficulty": "NORMAL"},
      "23": {"id": 23, "mapId": 1, "nodeOrder": 3, "difficulty": "HARD"}}})");
}

// Rows 1 and 2 share a node but belong to different mirrors, and only mirror 1002 is available.
// Row 4 names a node without a difficulty. Mirrors and clips are written with the higher id first,
// so the sorting can be seen.
const char* const kShards = R"({
  "mirrors": {"b": {"mirror": 1002, "available": true}, "a": {"mirror": 1001, "available": false}},
  "shards": {"1": {"mirror": 1001, "shard": 1, "node": "1_3_NORMAL", "rate": 20},
             "2": {"mirror": 1002, "shard": 1, "node": "1_3_NORMAL", "rate": 20},
             "3": {"mirror": 1002, "shard": 2, "node": "1_3_HARD", "rate": 20},
             "4": {"mirror": 1002, "shard": 3, "node": "1_3", "rate": 20}},
  "clips": {"a": {"id": 2, "clipName": "Story2"}, "b": {"id": 1, "clipName": "Story1"}}
})";

TEST(MemoryShardConfigTest, ANodeDropsTheFirstShardOfAnAvailableMirror) {
    const auto table = LoadTable<MemoryShardConfig>(kShards);
    auto dungeons = Nodes();
    // Created after the table is loaded and still expected to hold the parse error, so node ids
    // are parsed by the drop lookup and not by the load.
    LogCapture log;
    // Dungeon 3 is map 1, node 3 at NORMAL, which rows 1 and 2 both name as 1_3_NORMAL.
    const auto* shard = table->GetShardDropByDungeon(3, *dungeons);
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->mirror, 1002) << "the shard of the unavailable mirror 1001 is passed over";
    // Dungeon 23 shares map and node order with dungeon 3, so the difficulty alone leads to
    // 1_3_HARD.
    EXPECT_EQ(table->GetShardDropByDungeon(23, *dungeons)->shard, 2);
    // No row names this node. The malformed row 4 is logged and passed over, and does not stop the
    // search.
    EXPECT_EQ(table->GetShardDropByDungeon(6, *dungeons), nullptr);
    EXPECT_TRUE(log.HasError("Parse node id error: ")) << "the node '1_3' has no difficulty";
}

TEST(MemoryShardConfigTest, MirrorsAndClipsSortByIdAndShardsListByMirror) {
    const auto table = LoadTable<MemoryShardConfig>(kShards);
    EXPECT_EQ(table->GetMirrorInfos()[0]->mirror, 1001);
    EXPECT_FALSE(table->GetMirrorInfo(1001)->available);
    EXPECT_EQ(table->GetMirrorInfo(1003), nullptr);
    // The row with the malformed node is still listed, since this lookup goes by mirror alone.
    EXPECT_EQ(table->GetListShardInfos(1002).size(), 3u);
    EXPECT_TRUE(table->GetListShardInfos(1005).empty());
    EXPECT_EQ(table->GetShardInfo(1002, 2)->node, "1_3_HARD");
    // Shard numbers count within a mirror: number 2 exists for 1002 but not for 1001.
    EXPECT_EQ(table->GetShardInfo(1001, 2), nullptr);
    EXPECT_EQ(table->GetClipInfos()[0]->clipName, "Story1");
}

}  // namespace
}  // namespace config
