/*
 * Checks the world-map progression rules against small dungeon tables built in memory. A
 * TableShape is rendered to JSON and loaded by Table, Record or ClearedUpTo then builds a player
 * record validated against that table, and a WorldMapUtils call is judged by the statuses, events,
 * logs or return value it leaves. Most tests are case tables whose loops build the record afresh,
 * so one case's progress does not reach the next. Expected ids are written as literals or derived
 * with NodeId, so the numbering there and in Table must stay in step.
 */
#include "config/economy/WorldMapUtils.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/constants/GameConfig.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "core/Errors.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using userdata::NodeProgress;
using userdata::NodeStatus;
using userdata::WorldMapData;

// One row of the table's difficulty section: the stars needed to open the difficulty and whether
// it is switched on. A difficulty can have a rule without nodes or nodes without a rule, because
// Table writes the two sections independently.
struct DifficultyRule {
    ScenarioDifficulty difficulty;
    int32_t requireStar;
    bool enable;
};

// A dungeon table of `maps` maps with `nodesPerMap` nodes per map in each
// difficulty of `rules` that has nodes (`difficulties` of them, from
// NORMAL); node ids run from 1 by difficulty, map and order. The tutorial is
// node 0.
struct TableShape {
    int32_t maps = 2;
    int32_t difficulties = 2;
    int32_t nodesPerMap = 10;
    // With the default two maps of ten nodes, NORMAL has 20 nodes, so HARD's 40 stars equal two
    // stars on each of them. Several tests depend on that balance.
    std::vector<DifficultyRule> rules{{ScenarioDifficulty::NORMAL, 0, true}, {ScenarioDifficulty::HARD, 40, true}};
    // Nodes of map 2 in NORMAL, when it differs.
    std::optional<int32_t> secondMapNormalNodes;
};

// Ids are consecutive across maps and difficulties. With the default shape, HARD map 1 order 7 is
// 1 * 2 * 10 + 0 * 10 + 7 = 27. The formula uses the enum's numeric value, so NORMAL has to be 0
// for ids to start at 1.
int32_t NodeId(const TableShape& shape, ScenarioDifficulty difficulty, int32_t mapId, int32_t order) {
    return static_cast<int32_t>(difficulty) * shape.maps * shape.nodesPerMap + (mapId - 1) * shape.nodesPerMap + order;
}

// Builds the JSON text in three pieces, nodes, maps and rules, and joins them in one document for
// the loader. In the format strings, doubled braces produce literal braces.
std::shared_ptr<DungeonConfig> Table(const TableShape& shape) {
    std::string dungeons;
    for (int32_t d = 0; d < shape.difficulties; ++d) {
        const auto difficulty = static_cast<ScenarioDifficulty>(d);
        for (int32_t mapId = 1; mapId <= shape.maps; ++mapId) {
            int32_t nodes = shape.nodesPerMap;
            // A shorter second map leaves a gap in the ids instead of shifting later ones, since
            // NodeId still counts nodesPerMap for it. With 9 nodes there, id 20 is simply absent
            // and map 3 still starts at 21.
            if (mapId == 2 && d == 0 && shape.secondMapNormalNodes) nodes = *shape.secondMapNormalNodes;
            for (int32_t order = 1; order <= nodes; ++order) {
                const int32_t id = NodeId(shape, difficulty, mapId, order);
                if (!dungeons.empty()) dungeons += ",";
                // Stamina is 5 plus the order within the map, so the cost tells nodes of one map
                // apart: order 3 costs 8.
                dungeons += fmt::format(
                    R"("{0}": {{"id": {0}, "mapId": {1}, "nodeOrder": {2}, "difficulty": "{3}", "staminaRequire": {4}}})",
                    id, mapId, order, helpers::EnumToString(difficulty), 5 + order);
            }
        }
    }
    std::string maps;
    for (int32_t mapId = 1; mapId <= shape.maps; ++mapId)
        maps += fmt::format(R"({0}"{1}": {{"id": {1}, "name": "MAP_{1}_NAME"}})", mapId > 1 ? "," : "", mapId);
    std::string rules;
    for (std::size_t i = 0; i < shape.rules.size(); ++i) {
        const DifficultyRule& rule = shape.rules[i];
        // Rules are keyed by their position in the list, not by difficulty, so a list that skips
        // HARD still gets keys 0 and 1. The bool is formatted as true or false, which is valid
        // JSON.
        rules += fmt::format(R"({0}"{1}": {{"difficulty": "{2}", "requireStar": {3}, "enable": {4}}})", i ? "," : "", i,
                             helpers::EnumToString(rule.difficulty), rule.requireStar, rule.enable);
    }
    return config_test::LoadTable<DungeonConfig>(fmt::format(
        R"({{"constants": {{"0": {{}}}}, "dungeons": {{{0}}}, "map": {{{1}}}, "difficulty": {{{2}}},
            "dungeonTutorial": {{"0": {{"id": 0, "mapId": 1, "nodeOrder": 0, "difficulty": "NORMAL"}}}}}})",
        dungeons, maps, rules));
}

// A record with the nodes' statuses; every other node of the table locked.
WorldMapData Record(const DungeonConfig& table, const std::map<int32_t, NodeStatus>& statuses) {
    WorldMapData record;
    for (const auto& [id, status] : statuses) {
        NodeProgress progress = NodeProgress::Of(id);
        progress.status = status;
        record.nodeDict.Set(std::to_string(id), progress);
    }
    // Validation runs after the chosen statuses are set, so it fills in the nodes that were not
    // listed. Tests rely on this to read the status of a neighbour they never set.
    WorldMapUtils::ValidateWithConfig(record, table);
    return record;
}

// Every node up to `lastCleared` with the stars; the node after it unlocked.
WorldMapData ClearedUpTo(const DungeonConfig& table, int32_t lastCleared, NodeStatus stars) {
    std::map<int32_t, NodeStatus> statuses;
    for (int32_t id = 1; id <= lastCleared; ++id) statuses[id] = stars;
    // The id after lastCleared may belong to the next difficulty: with the default shape, 20
    // unlocks node 21, the first HARD node, without any star check.
    statuses[lastCleared + 1] = NodeStatus::UNLOCKED;
    return Record(table, statuses);
}

NodeStatus StatusOf(const WorldMapData& record, int32_t id) { return record.GetNodeProgress(id).status; }

// Records what the clears send.
class RecordingClearMetric final : public WorldMapClearMetric {
public:
    bool IsTrackingEnterDungeonMode() override { return tracking; }
    // Events are kept as plain strings in call order, so comparing the vector checks the
    // arguments, the order and the absence of extra calls together.
    void SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstWin) override {
        events.push_back(fmt::format("first win {0}", firstWin));
    }
    void SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loses) override {
        events.push_back(fmt::format("lose before clear {0}", loses));
    }
    void SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) override {
        events.push_back(fmt::format("unlock {0}", nodeId));
        // The event is stored before the throw, so a failed send still appears in the list and the
        // test can see that it was attempted.
        if (failUnlock) throw core::InvalidOperationError("the analytics service is down");
    }

    // Both switches are set per case before the clear. The defaults describe a tracked entry and a
    // working service.
    bool tracking = true;
    bool failUnlock = false;
    std::vector<std::string> events;
};

// The start key has the form map_order_difficulty. Nodes before the start node, the tutorial
// included, begin with one star, the start node is unlocked and later ones are locked. A key that
// cannot be resolved leaves only the tutorial unlocked.
TEST(WorldMapUtilsNewRecord, StartsFromTheConfiguredNodeAndLocksTheRest) {
    const auto table = Table({});
    struct Case {
        const char* startKey;
        bool parses;
        std::map<int32_t, NodeStatus> expected;
    };
    // Three ways to fail share one fallback: text that is no key, a key without its difficulty,
    // and a well-formed key naming map 9, which the table does not have.
    const std::vector<Case> cases{
        {"1_3_NORMAL", true,
         {{0, NodeStatus::ONE_STAR}, {1, NodeStatus::ONE_STAR}, {2, NodeStatus::ONE_STAR}, {3, NodeStatus::UNLOCKED},
          {4, NodeStatus::LOCKED}}},
        {"1_1_NORMAL", true, {{0, NodeStatus::ONE_STAR}, {1, NodeStatus::UNLOCKED}, {2, NodeStatus::LOCKED}}},
        {"not_a_key", false, {{0, NodeStatus::UNLOCKED}, {1, NodeStatus::LOCKED}}},
        {"1_3", false, {{0, NodeStatus::UNLOCKED}, {1, NodeStatus::LOCKED}}},
        {"9_1_NORMAL", false, {{0, NodeStatus::UNLOCKED}, {1, NodeStatus::LOCKED}}},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        GameConfig constants;
        constants.highestDungeonUnlockWhenInit = c.startKey;
        const auto record = WorldMapUtils::CreateWorldMapData(constants, *table);
        for (const auto& [id, status] : c.expected) {
            EXPECT_EQ(StatusOf(*record, id), status) << c.startKey << " node " << id;
            // Statuses with a numeric value above zero are the star counts, so this separates
            // cleared nodes from both locked and unlocked ones. A node granted as cleared must
            // also carry a first clear time, and the others must not.
            const bool cleared = static_cast<int32_t>(status) > 0;
            EXPECT_EQ(record->GetNodeProgress(id).firstTimeClear.empty(), !cleared) << c.startKey << " node " << id;
        }
        // The table's forty nodes and node 0.
        EXPECT_EQ(record->nodeDict.Count(), 41u) << c.startKey;
        EXPECT_EQ(log.HasError("Parse node id error: "), !c.parses) << c.startKey;
    }
}

// A star value outside 1 to 3 counts as one star, as the rows with 0 and 7 show. A weaker replay
// keeps the old result: three stars won again with 2 stay three.
TEST(WorldMapUtilsClear, StarsOnlyRiseAndTheNextNodeOpensEitherWay) {
    const auto table = Table({});
    struct Case {
        NodeStatus before;
        int32_t star;
        NodeStatus after;
    };
    const std::vector<Case> cases{
        {NodeStatus::UNLOCKED, 0, NodeStatus::ONE_STAR},    {NodeStatus::UNLOCKED, 1, NodeStatus::ONE_STAR},
        {NodeStatus::UNLOCKED, 7, NodeStatus::ONE_STAR},    {NodeStatus::UNLOCKED, 2, NodeStatus::TWO_STAR},
        {NodeStatus::ONE_STAR, 3, NodeStatus::THREE_STAR},  {NodeStatus::THREE_STAR, 2, NodeStatus::THREE_STAR},
        {NodeStatus::TWO_STAR, 2, NodeStatus::TWO_STAR},
    };
    for (const Case& c : cases) {
        WorldMapData record = Record(*table, {{5, c.before}});
        RecordingClearMetric metric;
        WorldMapUtils::ClearDungeonAndUnLockNextDungeon(5, c.star, record, metric, *table);
        EXPECT_EQ(StatusOf(record, 5), c.after) << static_cast<int>(c.before) << " won with " << c.star;
        // Node 6 starts locked in each case because Record leaves it out, so this shows that the
        // clear opened it, even when the stars did not improve.
        EXPECT_EQ(StatusOf(record, 6), NodeStatus::UNLOCKED) << static_cast<int>(c.before) << " won with " << c.star;
    }
}

// The first-win and loss events belong to the first clear only, while the unlock event is sent on
// a better win too. Without tracking, the loss count is replaced by an info line but the other
// events still go out.
TEST(WorldMapUtilsClear, TheFirstClearReportsItsLossesAndTheUnlock) {
    const auto table = Table({});
    struct Case {
        const char* name;
        NodeStatus before;
        bool tracking;
        bool failUnlock;
        std::vector<std::string> events;
        std::optional<std::string> info;
    };
    const std::vector<Case> cases{
        {"a first win", NodeStatus::UNLOCKED, true, false, {"first win true", "lose before clear 4", "unlock 6"}, {}},
        {"an untracked entry", NodeStatus::UNLOCKED, false, false, {"first win true", "unlock 6"},
         "Not Tracking Enter Dungeon Mod So You Can't Send First Win Dungeon!"},
        {"a better win", NodeStatus::ONE_STAR, true, false, {"unlock 6"}, {}},
        {"a failing unlock event", NodeStatus::UNLOCKED, true, true,
         {"first win true", "lose before clear 4", "unlock 6"}, {}},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        WorldMapData record = Record(*table, {{5, c.before}});
        // The losses are written straight into the stored progress, so the expected text "lose
        // before clear 4" can only come from the record.
        record.FindNodeProgress(5)->loseBeforeClear = 4;
        RecordingClearMetric metric;
        metric.tracking = c.tracking;
        metric.failUnlock = c.failUnlock;
        WorldMapUtils::ClearDungeonAndUnLockNextDungeon(5, 3, record, metric, *table);
        EXPECT_EQ(metric.events, c.events) << c.name;
        // Holds for the failing case as well: the exception from the metric is logged as an error
        // and must not stop the next node from opening.
        EXPECT_EQ(StatusOf(record, 6), NodeStatus::UNLOCKED) << c.name;
        if (c.info) {
            EXPECT_EQ(log.Count(*c.info), 1) << c.name;
        }
        EXPECT_EQ(log.HasError("the analytics service is down"), c.failUnlock) << c.name;
    }
}

// Node 0 is exempt from both entry points: a win gives it no stars and does not open node 1, and a
// loss is not counted.
TEST(WorldMapUtilsClear, TheTutorialDungeonIsLeftAlone) {
    const auto table = Table({});
    WorldMapData record = Record(*table, {{0, NodeStatus::UNLOCKED}, {1, NodeStatus::LOCKED}});
    RecordingClearMetric metric;
    WorldMapUtils::ClearDungeonAndUnLockNextDungeon(0, 3, record, metric, *table);
    WorldMapUtils::UpdateLoseProgress(0, record, *table);
    EXPECT_EQ(StatusOf(record, 0), NodeStatus::UNLOCKED);
    EXPECT_EQ(record.GetNodeProgress(0).loseBeforeClear, 0);
    EXPECT_EQ(StatusOf(record, 1), NodeStatus::LOCKED);
    EXPECT_TRUE(metric.events.empty());
}

TEST(WorldMapUtilsLoss, OnlyLossesBeforeTheFirstClearCount) {
    const auto table = Table({});
    struct Case {
        NodeStatus status;
        int32_t losses;
    };
    // Two losses are reported in each case. They add up to 2 while the node has no stars, locked
    // or not, and stay at 0 once it has been cleared.
    for (const Case& c : std::vector<Case>{{NodeStatus::UNLOCKED, 2}, {NodeStatus::LOCKED, 2},
                                           {NodeStatus::ONE_STAR, 0}, {NodeStatus::THREE_STAR, 0}}) {
        WorldMapData record = Record(*table, {{4, c.status}});
        WorldMapUtils::UpdateLoseProgress(4, record, *table);
        WorldMapUtils::UpdateLoseProgress(4, record, *table);
        EXPECT_EQ(record.GetNodeProgress(4).loseBeforeClear, c.losses) << static_cast<int>(c.status);
    }
    // A node without a record keeps none.
    WorldMapData empty;
    WorldMapUtils::UpdateLoseProgress(4, empty, *table);
    // An unknown node must not be inserted as a side effect of reporting a loss.
    EXPECT_TRUE(empty.nodeDict.Empty());
}

// With the default shape, node 10 leads to 11 on the next map and node 20 to 21, the first HARD
// node.
TEST(WorldMapUtilsNextNode, RunsThroughMapsThenDifficulties) {
    const TableShape shape;
    const auto table = Table(shape);
    struct Case {
        int32_t current;
        int32_t next;
    };
    const int32_t lastNormal = NodeId(shape, ScenarioDifficulty::NORMAL, 2, 10);
    const int32_t firstHard = NodeId(shape, ScenarioDifficulty::HARD, 1, 1);
    const int32_t lastHard = NodeId(shape, ScenarioDifficulty::HARD, 2, 10);
    for (const Case& c : std::vector<Case>{{3, 4},
                                           {10, 11},
                                           {lastNormal, firstHard},
                                           {NodeId(shape, ScenarioDifficulty::HARD, 1, 10), lastNormal + 11},
                                           {lastHard, lastHard + 1}}) {
        EXPECT_EQ(WorldMapUtils::GetNextNodeId(c.current, *table), c.next) << c.current;
    }
    EXPECT_THROW(WorldMapUtils::GetNextNodeId(999, *table), core::ArgumentError);
    // The first HARD node is 21, so this is node 27: map 1, order 7.
    EXPECT_EQ(WorldMapUtils::ParseNodeIdToString(firstHard + 6, *table), "1_7_HARD");
    EXPECT_EQ(WorldMapUtils::GetStaminaRequireToEnterNode(3, *table), 8);
}

// Crossing from the last NORMAL node into HARD needs enough stars, HARD enabled and NORMAL
// enabled; failing any one keeps the first HARD node locked.
TEST(WorldMapUtilsNextNode, TheNextDifficultyOpensUnderItsStarAndEnableRules) {
    const TableShape base;
    const int32_t lastNormal = NodeId(base, ScenarioDifficulty::NORMAL, 2, 10);
    const int32_t firstHard = lastNormal + 1;
    struct Case {
        const char* name;
        DifficultyRule hard;
        bool normalEnabled;
        NodeStatus starsOfEachNormalNode;
        NodeStatus firstHardAfter;
    };
    // With two stars on each of the 20 nodes the total is 40, so a requirement of 40 passes and 41
    // fails by one. The switched-off rows require 0 stars, which leaves the enable flags as the
    // only possible cause of the lock.
    const std::vector<Case> cases{
        {"stars reached", {ScenarioDifficulty::HARD, 40, true}, true, NodeStatus::TWO_STAR, NodeStatus::UNLOCKED},
        {"stars short", {ScenarioDifficulty::HARD, 41, true}, true, NodeStatus::TWO_STAR, NodeStatus::LOCKED},
        {"hard switched off", {ScenarioDifficulty::HARD, 0, false}, true, NodeStatus::THREE_STAR, NodeStatus::LOCKED},
        {"normal switched off", {ScenarioDifficulty::HARD, 0, true}, false, NodeStatus::THREE_STAR,
         NodeStatus::LOCKED},
    };
    for (const Case& c : cases) {
        TableShape shape;
        shape.rules = {{ScenarioDifficulty::NORMAL, 0, c.normalEnabled}, c.hard};
        const auto table = Table(shape);
        // Nodes 1 to 19 are cleared and node 20 is unlocked, so the clear below supplies the final
        // stars. They have to be counted before the requirement is checked: 19 * 2 + 2 = 40.
        WorldMapData record = ClearedUpTo(*table, lastNormal - 1, c.starsOfEachNormalNode);
        RecordingClearMetric metric;
        WorldMapUtils::ClearDungeonAndUnLockNextDungeon(lastNormal, 2, record, metric, *table);
        EXPECT_EQ(StatusOf(record, firstHard), c.firstHardAfter) << c.name;
    }
    // Stars short at the clear: the node opens once a later replay finds
    // them (as the login validation replays the highest clear).
    const auto table = Table(base);
    WorldMapData record = ClearedUpTo(*table, lastNormal - 1, NodeStatus::ONE_STAR);
    RecordingClearMetric metric;
    WorldMapUtils::ClearDungeonAndUnLockNextDungeon(lastNormal, 1, record, metric, *table);
    // Nineteen nodes with one star plus this clear make 20, half of what HARD asks for.
    EXPECT_EQ(StatusOf(record, firstHard), NodeStatus::LOCKED) << "20 stars of 40";
    // Raising the statuses directly brings the total to 40 but opens nothing by itself. The replay
    // below does not improve node 20, yet it must still run the unlock check.
    for (int32_t id = 1; id <= lastNormal; ++id) record.UpdateNodeProgress(id, NodeStatus::TWO_STAR);
    WorldMapUtils::ClearDungeonAndUnLockNextDungeon(lastNormal, 2, record, metric, *table);
    EXPECT_EQ(StatusOf(record, firstHard), NodeStatus::UNLOCKED) << "40 stars of 40";
}

// The search climbs from NORMAL and stops at the first difficulty that is disabled or has no rule,
// so an enabled INSANE above a disabled HELL is not reached. NORMAL is the floor, returned even
// when it is switched off.
TEST(WorldMapUtilsDifficulty, TheHighestPlayableDifficultyNeedsTheOneBelowEnabled) {
    using D = ScenarioDifficulty;
    struct Case {
        std::vector<DifficultyRule> rules;
        D highest;
    };
    const std::vector<Case> cases{
        {{{D::NORMAL, 0, true}, {D::HARD, 0, true}, {D::HELL, 0, false}, {D::INSANE, 0, true}}, D::HARD},
        {{{D::NORMAL, 0, true}, {D::HARD, 0, true}, {D::HELL, 0, true}, {D::INSANE, 0, true}}, D::INSANE},
        {{{D::NORMAL, 0, true}}, D::NORMAL},
        {{{D::NORMAL, 0, false}, {D::HARD, 0, true}}, D::NORMAL},
        {{{D::NORMAL, 0, true}, {D::HELL, 0, true}}, D::NORMAL},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TableShape shape;
        // Only the rules change; nodes still exist for NORMAL and HARD alone. INSANE can be the
        // answer without having any nodes.
        shape.rules = cases[i].rules;
        EXPECT_EQ(WorldMapUtils::GetHighestDifficultyPlayable(*Table(shape)), cases[i].highest) << "case " << i;
    }
}

// Within one difficulty, the result is the furthest node the player may enter, or null when the
// difficulty is closed to them or has no nodes.
TEST(WorldMapUtilsDifficulty, TheHighestPlayableNodeOfADifficulty) {
    const TableShape shape;
    const auto table = Table(shape);
    const int32_t firstHard = NodeId(shape, ScenarioDifficulty::HARD, 1, 1);
    struct Case {
        const char* name;
        WorldMapData record;
        ScenarioDifficulty difficulty;
        std::optional<int32_t> node;
    };
    // Every NORMAL node with two stars, no HARD node unlocked yet.
    std::map<int32_t, NodeStatus> normalStatuses;
    for (int32_t id = 1; id <= 20; ++id) normalStatuses[id] = NodeStatus::TWO_STAR;
    // These 40 stars meet HARD's requirement while node 21 is still locked in the record, so the
    // lookup has to offer the first HARD node from the stars and not from its status.
    WorldMapData allNormalTwoStars = Record(*table, normalStatuses);
    WorldMapData hardPlayed = ClearedUpTo(*table, 20, NodeStatus::TWO_STAR);
    // Node 21 becomes cleared with one star and node 22 unlocked, the state after a first HARD
    // win. Node 22 is then the expected answer.
    hardPlayed.UpdateNodeProgress(firstHard, NodeStatus::ONE_STAR);
    hardPlayed.UpdateNodeProgress(firstHard + 1, NodeStatus::UNLOCKED);
    std::vector<Case> cases;
    cases.push_back({"normal in progress", ClearedUpTo(*table, 6, NodeStatus::ONE_STAR), ScenarioDifficulty::NORMAL, 7});
    // Six stars are far below 40, so no HARD node is offered and the pointer is null.
    cases.push_back({"hard out of stars", ClearedUpTo(*table, 6, NodeStatus::ONE_STAR), ScenarioDifficulty::HARD, {}});
    cases.push_back({"hard never played", allNormalTwoStars, ScenarioDifficulty::HARD, firstHard});
    cases.push_back({"hard played", hardPlayed, ScenarioDifficulty::HARD, firstHard + 1});
    cases.push_back({"no such difficulty", allNormalTwoStars, ScenarioDifficulty::HELL, {}});
    for (const Case& c : cases) {
        const NodeProgress* node = WorldMapUtils::GetHighestPlayableNode(c.record, *table, c.difficulty);
        // A fatal check, because the optional is dereferenced below whenever a node was returned.
        ASSERT_EQ(node != nullptr, c.node.has_value()) << c.name;
        if (node) {
            EXPECT_EQ(node->nodeId, *c.node) << c.name;
        }
    }
    // Of all difficulties, the highest unlocked or cleared node.
    EXPECT_EQ(WorldMapUtils::GetHighestPlayableNode(hardPlayed, *table)->nodeId, firstHard + 1);
    // Node 21 has one star and node 22 is only unlocked, so node 20 is the last one with at least
    // two stars.
    EXPECT_EQ(WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(hardPlayed, *table, NodeStatus::TWO_STAR)->nodeId, 20);
}

// The records hold 5 * 3 = 15 and 20 * 2 = 40 stars, either side of HARD's requirement of 40. The
// tutorial node and an id outside the table are not valid, whatever the stars.
TEST(WorldMapUtilsValidity, ANodeIsValidByItsDifficultyAndTheStars) {
    const TableShape shape;
    const auto table = Table(shape);
    const int32_t firstHard = NodeId(shape, ScenarioDifficulty::HARD, 1, 1);
    const WorldMapData fewStars = ClearedUpTo(*table, 5, NodeStatus::THREE_STAR);
    const WorldMapData manyStars = ClearedUpTo(*table, 20, NodeStatus::TWO_STAR);
    struct Case {
        // Points at the records declared above, which outlive the loop, so the cases share them
        // without copying.
        const WorldMapData* record;
        int32_t node;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{&fewStars, 3, true},
                                           {&fewStars, 0, false},
                                           {&fewStars, 999, false},
                                           {&fewStars, firstHard, false},
                                           {&manyStars, firstHard, true}}) {
        EXPECT_EQ(WorldMapUtils::NodeIsValid(c.node, *c.record, *table), c.valid) << c.node;
    }
}

// A map counts for a difficulty only when it has its ten nodes there. Map 2 has 9 in NORMAL and 10
// in HARD, so the same map is valid in one and not in the other.
TEST(WorldMapUtilsRegions, AMapNeedsTenNodesOfTheDifficulty) {
    TableShape shape;
    shape.maps = 3;
    shape.secondMapNormalNodes = 9;
    const auto table = Table(shape);
    struct Case {
        int32_t mapId;
        ScenarioDifficulty difficulty;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{1, ScenarioDifficulty::NORMAL, true},
                                           {2, ScenarioDifficulty::NORMAL, false},
                                           {2, ScenarioDifficulty::HARD, true},
                                           {4, ScenarioDifficulty::NORMAL, false},
                                           {1, ScenarioDifficulty::HELL, false}}) {
        EXPECT_EQ(WorldMapUtils::MapIsValid(c.mapId, c.difficulty, *table), c.valid) << c.mapId;
    }
    // Moving is decided by the neighbouring map in the same difficulty: map 2 is a valid target in
    // HARD only, and there is no map before the first.
    EXPECT_FALSE(WorldMapUtils::CanMoveNextRegion(1, ScenarioDifficulty::NORMAL, *table));
    EXPECT_TRUE(WorldMapUtils::CanMoveNextRegion(1, ScenarioDifficulty::HARD, *table));
    EXPECT_FALSE(WorldMapUtils::CanMovePreviousRegion(1, ScenarioDifficulty::HARD, *table));
    EXPECT_TRUE(WorldMapUtils::CanMovePreviousRegion(3, ScenarioDifficulty::HARD, *table));
}

// The configured key names the last playable node, which itself stays open; the lock starts one
// node later.
TEST(WorldMapUtilsConfiguredLock, NodesPastTheHighestPlayableDungeonAreLocked) {
    using D = ScenarioDifficulty;
    TableShape shape;
    shape.difficulties = 3;
    shape.rules = {{D::NORMAL, 0, true}, {D::HARD, 0, true}, {D::HELL, 0, true}};
    const auto table = Table(shape);
    const int32_t firstHell = NodeId(shape, D::HELL, 1, 1);
    struct Case {
        const char* key;
        int32_t node;
        bool locked;
    };
    // A missing or unknown difficulty is read as NORMAL, so 1_5 and 1_5_WHATEVER both lock node 6.
    // A key that cannot be parsed, or that names a node the table lacks, locks nothing. For
    // 1_10_HELL the limit is 41 + 9 = 50, and 51 is locked.
    const std::vector<Case> cases{
        {"1_5", 5, false},           {"1_5", 6, true},          {"1_5_WHATEVER", 6, true},
        {"1_10_HELL", firstHell + 9, false}, {"1_10_HELL", firstHell + 10, true}, {"9_9_NORMAL", 40, false},
        {"1", 6, false},             {"a_b", 6, false},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        GameConfig constants;
        constants.highestDungeonPlayable = c.key;
        EXPECT_EQ(WorldMapUtils::IsLockedByConfigConstant(c.node, constants, *table), c.locked)
            << c.key << " node " << c.node;
    }
    // A difficulty past the highest playable one is locked whatever the key.
    shape.rules = {{D::NORMAL, 0, true}, {D::HARD, 0, true}, {D::HELL, 0, false}};
    GameConfig constants;
    constants.highestDungeonPlayable = "2_10_HELL";
    // The key alone would allow HELL up to node 60, but the disabled rule makes HARD the highest
    // difficulty, so even the first HELL node, 41, is locked.
    EXPECT_TRUE(WorldMapUtils::IsLockedByConfigConstant(firstHell, constants, *Table(shape)));
}

// A chest that was opened stays opened whatever the stars say; otherwise reaching requireStar, 20
// here, makes it available.
TEST(WorldMapUtilsChests, AChestOpensOnceAtItsStars) {
    const auto table = Table({});
    ScenarioStarChestRewardInfo chest;
    chest.id = 102;
    chest.mapId = 1;
    chest.requireStar = 20;
    chest.difficulty = "NORMAL";
    struct Case {
        const char* name;
        int32_t starsOfMapOne;
        bool opened;
        StarChestStatus status;
    };
    const std::vector<Case> cases{
        {"19 stars", 19, false, StarChestStatus::Locked},
        {"20 stars", 20, false, StarChestStatus::Available},
        {"opened", 20, true, StarChestStatus::Opened},
        {"opened, no stars", 0, true, StarChestStatus::Opened},
    };
    for (const Case& c : cases) {
        std::map<int32_t, NodeStatus> statuses;
        // Spreads the wanted total over map 1 at no more than two stars a node. For 19, nodes 1 to
        // 9 take 2 each and node 10 gets the remaining 1. The clamp matters once the remainder
        // turns negative, as with a total of 0. The cast relies on star statuses having their star
        // count as value.
        for (int32_t id = 1, left = c.starsOfMapOne; id <= 10; ++id, left -= 2)
            statuses[id] = static_cast<NodeStatus>(std::clamp(left, 0, 2));
        // The second map's stars count for its own chests only.
        for (int32_t id = 11; id <= 20; ++id) statuses[id] = NodeStatus::THREE_STAR;
        WorldMapData record = Record(*table, statuses);
        if (c.opened) {
            // Opening twice must leave a single entry, so a repeated request does not list the
            // chest again.
            record.OpenStarChest(102);
            record.OpenStarChest(102);
            EXPECT_EQ(record.starChestOpened, std::vector<int32_t>{102}) << c.name;
        }
        // Map 2 holds 30 stars in the same difficulty, so a sum that ignored the map would fail
        // here before the chest status is looked at.
        EXPECT_EQ(WorldMapUtils::GetStarCollectedOfMap(record, *table, 1, ScenarioDifficulty::NORMAL), c.starsOfMapOne)
            << c.name;
        EXPECT_EQ(WorldMapUtils::GetStarChestStatus(record, *table, chest), c.status) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
