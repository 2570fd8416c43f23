#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/enums/ScenarioDifficulty.h"
#include "config/enums/WorldMapEnums.h"
#include "userdata/records/WorldMapRecords.h"

namespace config {

class ConfigManager;
class DungeonConfig;
struct GameConfig;
struct ScenarioStarChestRewardInfo;

// The analytics a won node feeds; the caller passes its own. Every
// operation may throw: the unlock event's failure is logged and the unlock
// stays.
class WorldMapClearMetric {
public:
    virtual ~WorldMapClearMetric() = default;

    // Whether the entry of the run was tracked (the run started from a node).
    virtual bool IsTrackingEnterDungeonMode() = 0;
    // The run's win is the node's first.
    virtual void SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstWin) = 0;
    // The losses the node had before this first clear.
    virtual void SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loseBeforeClear) = 0;
    // The node has just been unlocked for the current hero.
    virtual void SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) = 0;
};

// The rules of the world map over a hero's record and the dungeon table: which
// node follows which, when a node or a difficulty may be played, stars,
// star chests and node keys. The record's operations that read the table
// are here, with the record as their first argument.
struct WorldMapUtils {
    // The dungeon id of a node key: the map id, the node order and a
    // ScenarioDifficulty member name joined by "_" ("1_3_NORMAL"). Any
    // failure (too few parts, a part that does not parse, no such node) is
    // logged as "Parse node id error: " and the reason, sets `nodeID` to 0
    // and answers false.
    static bool ParseToNodeId(std::string_view nodeIdString, const DungeonConfig& dungeons, int32_t& nodeID);
    // Map id, "_", node order, "_", difficulty name ("3_7_HARD"). A node the
    // table lacks throws core::ArgumentError.
    static std::string ParseNodeIdToString(int32_t nodeId, const DungeonConfig& dungeons);

    // The node a new record starts on: the constants' key
    // highestDungeonUnlockWhenInit; 0 when it does not parse.
    static int32_t GetNodeStart(const GameConfig& constants, const DungeonConfig& dungeons);
    // A new hero's record: the nodes up to the start node (LoadDataSave),
    // then a LOCKED record for every other node of the table. An error while
    // filling it is logged and the record stays as far as it got.
    static std::unique_ptr<userdata::WorldMapData> CreateWorldMapData(const GameConfig& constants,
                                                                      const DungeonConfig& dungeons);
    // A new hero's record from the registry's dungeon table and game
    // constants (the defaults when the constants are missing); null when the
    // registry has no dungeon table.
    static std::unique_ptr<userdata::WorldMapData> CreateWorldMapData(ConfigManager& configs);
    // Adds a LOCKED record for every world-map node of the table (the
    // tutorial dungeon is none) that has no record.
    static void ValidateWithConfig(userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons);

    // The highest difficulty that is enabled together with the one below it
    // (NORMAL when none is).
    static ScenarioDifficulty GetHighestDifficultyPlayable(const DungeonConfig& dungeons);
    // Whether the node lies beyond the constants' highestDungeonPlayable
    // ("map_order" or "map_order_DIFFICULTY", NORMAL when the difficulty is
    // missing or unknown): its difficulty is above the highest playable one,
    // or the key's node exists and has a lower id. A key that names no node
    // locks nothing; one without two numeric parts is logged and locks
    // nothing.
    static bool IsLockedByConfigConstant(int32_t nodeId, const GameConfig& constants, const DungeonConfig& dungeons);
    // Whether the node may be unlocked: not the tutorial, in the table, its
    // difficulty has a rule, is not above the highest playable one, and the
    // record's stars reach the rule's requireStar.
    static bool NodeIsValid(int32_t nodeId, const userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons);
    // The node after a node of the table: the next id inside its map and
    // difficulty; after a map's last node the first of the next map, and
    // after the highest map's the first of the lowest map one difficulty up;
    // the id plus one when that list is empty. A node the table lacks
    // throws core::ArgumentError.
    static int32_t GetNextNodeId(int32_t currentNodeId, const DungeonConfig& dungeons);
    // NodeIsValid of the next node; false for a node the table lacks.
    static bool NextNodeIsValid(int32_t currentNodeId, const userdata::WorldMapData& worldMapData,
                                const DungeonConfig& dungeons);

    // A won node: nothing for the tutorial; the node rises to the stars (3,
    // 2, else 1) when it has fewer, with the first-win analytics; then the
    // next node, when valid and still LOCKED, is unlocked and its event
    // sent, whatever the stars did.
    static void ClearDungeonAndUnLockNextDungeon(int32_t node, int32_t star, userdata::WorldMapData& worldMapData,
                                                 WorldMapClearMetric& metric, const DungeonConfig& dungeons);
    // A lost node: one more loss while it is not cleared; nothing for the
    // tutorial.
    static void UpdateLoseProgress(int32_t node, userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons);

    // 3 and 2 give their stars; every other value one star.
    static userdata::NodeStatus StarToStatus(int32_t star);
    // The stars of a status; 0 for LOCKED and UNLOCKED.
    static int32_t StatusToStar(userdata::NodeStatus status);
    static int32_t GetTotalStarCollected(const userdata::WorldMapData& worldMapData);
    // The stars of the table's nodes of one map and difficulty.
    static int32_t GetStarCollectedOfMap(const userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons,
                                         int32_t mapId, ScenarioDifficulty difficulty);
    // Opened when opened; else Available once the chest's map and
    // difficulty hold its requireStar; else Locked.
    static StarChestStatus GetStarChestStatus(const userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons,
                                              const ScenarioStarChestRewardInfo& rewardInfo);
    // The node's staminaRequire; a node the table lacks throws
    // core::ArgumentError.
    static int32_t GetStaminaRequireToEnterNode(int32_t nodeId, const DungeonConfig& dungeons);

    // Whether the map exists and has ten or more nodes of the difficulty.
    static bool MapIsValid(int32_t mapId, ScenarioDifficulty difficulty, const DungeonConfig& dungeons);
    static bool CanMoveNextRegion(int32_t currentMapId, ScenarioDifficulty difficulty, const DungeonConfig& dungeons);
    static bool CanMovePreviousRegion(int32_t currentMapId, ScenarioDifficulty difficulty,
                                      const DungeonConfig& dungeons);

    // Among the records of at least that status whose node is in the table,
    // the one with the highest node id; null when none.
    static const userdata::NodeProgress* GetHighestNodeWithHigherOrSameStatus(
        const userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons, userdata::NodeStatus status);
    // The highest unlocked or cleared node of all difficulties.
    static const userdata::NodeProgress* GetHighestPlayableNode(const userdata::WorldMapData& worldMapData,
                                                                const DungeonConfig& dungeons);
    // As GetHighestNodeWithHigherOrSameStatus, among the nodes of one
    // difficulty.
    static const userdata::NodeProgress* GetHighestNodeOfDifficultyWithHigherOrSameStatus(
        const userdata::WorldMapData& worldMapData, const DungeonConfig& dungeons, ScenarioDifficulty difficulty,
        userdata::NodeStatus status);
    // The node the map shows for a difficulty: its valid node with the
    // highest id among the unlocked and cleared ones; else its valid node
    // with the lowest id; null when it has no valid node. A record whose
    // node the table lacks is logged and skipped.
    static const userdata::NodeProgress* GetHighestPlayableNode(const userdata::WorldMapData& worldMapData,
                                                                const DungeonConfig& dungeons,
                                                                ScenarioDifficulty difficulty);
};

}  // namespace config
