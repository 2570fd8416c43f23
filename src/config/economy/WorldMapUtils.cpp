/*
 * Combines the dungeon table with a hero's world-map record to tell which node comes next, which
 * may be played and how many stars count. The functions keep no state: table and record are passed
 * in, and the record is changed in place. Text keys are first resolved to dungeon ids; after that
 * the code works on ids, where a higher id means further progress. A won run goes through
 * ClearDungeonAndUnLockNextDungeon, which stores the stars before it tests the next node, because
 * that test reads the record's star total.
 */
#include "config/economy/WorldMapUtils.h"

#include <fmt/format.h>

#include <vector>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/economy/drops/RateText.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "helpers/EnumParseUtils.h"

namespace config {

namespace {

using userdata::NodeProgress;
using userdata::NodeStatus;
using userdata::WorldMapData;

// Gives one part more than there are underscores: "1_3_NORMAL" gives three, "1__3" gives "1", ""
// and "3", and an empty text gives one empty part. The parts are views into the caller's text,
// which must outlive them.
std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('_', start)) != std::string_view::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A table without a tutorial dungeon makes this false for every node.
bool IsTutorial(int32_t nodeId, const DungeonConfig& dungeons) {
    const Dungeon* tutorial = dungeons.GetTutorialDungeon();
    return tutorial != nullptr && tutorial->id == nodeId;
}

// A world-map node of the table; throws for an id it lacks.
const Dungeon& RequireNode(int32_t nodeId, const DungeonConfig& dungeons) {
    const Dungeon* dungeon = dungeons.GetDungeonInfo(nodeId);
    if (dungeon == nullptr) throw core::ArgumentError(fmt::format("The dungeon table has no node {0}", nodeId));
    return *dungeon;
}

// A difficulty without a rule counts as disabled.
bool IsEnabled(const ScenarioDifficultyInfo* rule) { return rule != nullptr && rule->enable; }

}  // namespace

bool WorldMapUtils::ParseToNodeId(std::string_view nodeIdString, const DungeonConfig& dungeons, int32_t& nodeID) {
    nodeID = 0;
    try {
        const std::vector<std::string_view> parts = SplitAtUnderscores(nodeIdString);
        // Only too few parts are refused. Parts after the third are ignored, so "1_3_NORMAL_X"
        // reads as "1_3_NORMAL".
        if (parts.size() < 3) throw core::FormatError(fmt::format("'{0}' is not map_order_DIFFICULTY", nodeIdString));
        const int32_t mapId = rate_text::ParseInt(parts[0]);
        const int32_t nodeOrder = rate_text::ParseInt(parts[1]);
        const auto difficulty = helpers::EnumParseUtils::ParseStrict<ScenarioDifficulty>(parts[2]);
        const Dungeon* dungeon = dungeons.GetDungeonInfo(mapId, nodeOrder, difficulty);
        if (!dungeon) throw core::ArgumentError(fmt::format("no dungeon has the node '{0}'", nodeIdString));
        nodeID = dungeon->id;
        return true;
    } catch (const core::GameError& error) {
        core::DLog::LogError(std::string("Parse node id error: ") + error.what());
        nodeID = 0;
        return false;
    }
}

std::string WorldMapUtils::ParseNodeIdToString(int32_t nodeId, const DungeonConfig& dungeons) {
    const Dungeon& node = RequireNode(nodeId, dungeons);
    return fmt::format("{0}_{1}_{2}", node.mapId, node.nodeOrder, helpers::EnumToString(node.GetDifficulty()));
}

int32_t WorldMapUtils::GetNodeStart(const GameConfig& constants, const DungeonConfig& dungeons) {
    int32_t start = 0;
    // The answer can be ignored: a failure has been logged and leaves start at 0.
    ParseToNodeId(constants.highestDungeonUnlockWhenInit, dungeons, start);
    return start;
}

std::unique_ptr<WorldMapData> WorldMapUtils::CreateWorldMapData(const GameConfig& constants,
                                                                const DungeonConfig& dungeons) {
    // Created outside the try, so that after an error there is still a record to return.
    auto worldMapData = std::make_unique<WorldMapData>();
    try {
        // Must come before the validation, which adds LOCKED records only for nodes that have none
        // by then.
        worldMapData->LoadDataSave(GetNodeStart(constants, dungeons));
        ValidateWithConfig(*worldMapData, dungeons);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The new world-map record could not be filled: {0}", error.what()));
    }
    return worldMapData;
}

std::unique_ptr<WorldMapData> WorldMapUtils::CreateWorldMapData(ConfigManager& configs) {
    const auto dungeons = configs.GetConfig<DungeonConfig>();
    if (!dungeons) return nullptr;
    const auto constants = configs.GetConfig<GameConfigConstant>();
    // Defaults are used both when the constants table is missing and when it holds no config. The
    // conditional makes a temporary GameConfig that lives until the call returns.
    return CreateWorldMapData(constants && constants->config ? *constants->config : GameConfig{}, *dungeons);
}

void WorldMapUtils::ValidateWithConfig(WorldMapData& worldMapData, const DungeonConfig& dungeons) {
    std::vector<int32_t> ids;
    ids.reserve(dungeons.dungeons.Count());
    // The ids come from the rows themselves, not from the keys of the map.
    for (const auto& [key, row] : dungeons.dungeons) ids.push_back(row.id);
    worldMapData.ValidateWithConfig(ids);
}

// Tests each difficulty only with its direct neighbour below, not the whole chain. With four
// difficulties of which the first, second and fourth are enabled, the answer is the second; with
// the first, third and fourth enabled, it is the fourth.
ScenarioDifficulty WorldMapUtils::GetHighestDifficultyPlayable(const DungeonConfig& dungeons) {
    ScenarioDifficulty result = ScenarioDifficulty::NORMAL;
    for (const auto& member : helpers::EnumMembers<ScenarioDifficulty>()) {
        const ScenarioDifficulty difficulty = member.value;
        // NORMAL is already the starting answer. The comparison keeps the result from falling, so
        // the order in which the members are listed does not matter.
        if (difficulty == ScenarioDifficulty::NORMAL || difficulty < result) continue;
        // Relies on the difficulties having consecutive integer values.
        const auto below = static_cast<ScenarioDifficulty>(static_cast<int32_t>(difficulty) - 1);
        if (IsEnabled(dungeons.GetDifficultyInfo(difficulty)) && IsEnabled(dungeons.GetDifficultyInfo(below)))
            result = difficulty;
    }
    return result;
}

bool WorldMapUtils::IsLockedByConfigConstant(int32_t nodeId, const GameConfig& constants,
                                             const DungeonConfig& dungeons) {
    const Dungeon* node = dungeons.GetDungeonInfo(nodeId);
    // A node the table lacks skips this test and is judged by its id alone at the end.
    if (node != nullptr && node->GetDifficulty() > GetHighestDifficultyPlayable(dungeons)) return true;
    const std::vector<std::string_view> parts = SplitAtUnderscores(constants.highestDungeonPlayable);
    int32_t mapId = 0;
    int32_t nodeOrder = 0;
    try {
        if (parts.size() < 2) throw core::FormatError("it has fewer than two parts");
        mapId = rate_text::ParseInt(parts[0]);
        nodeOrder = rate_text::ParseInt(parts[1]);
    } catch (const core::GameError& error) {
        core::DLog::LogError(fmt::format("The highest playable dungeon '{0}' is not map_order[_DIFFICULTY]: {1}",
                                         constants.highestDungeonPlayable, error.what()));
        // A bad key must not shut the player out of the whole map, so it sets no limit.
        return false;
    }
    const ScenarioDifficulty difficulty =
        parts.size() >= 3 ? helpers::EnumParseUtils::Parse(parts[2], ScenarioDifficulty::NORMAL)
                          : ScenarioDifficulty::NORMAL;
    const Dungeon* highest = dungeons.GetDungeonInfo(mapId, nodeOrder, difficulty);
    // The comparison is strict, so the key's own node stays open: with a highest id of 120, node
    // 120 is not locked and 121 is. Ids are compared across maps and difficulties, so they must
    // rise in the order of play.
    return highest != nullptr && highest->id < nodeId;
}

// Looks at the difficulty rule and the record's total stars only. The node's own status and the
// constants' highestDungeonPlayable play no part, so a caller that needs them must test them as
// well.
bool WorldMapUtils::NodeIsValid(int32_t nodeId, const WorldMapData& worldMapData, const DungeonConfig& dungeons) {
    if (IsTutorial(nodeId, dungeons)) return false;
    const Dungeon* node = dungeons.GetDungeonInfo(nodeId);
    if (node == nullptr) return false;
    const ScenarioDifficultyInfo* rule = dungeons.GetDifficultyInfo(node->GetDifficulty());
    if (rule == nullptr) return false;
    if (rule->GetDifficulty() > GetHighestDifficultyPlayable(dungeons)) return false;
    // The total covers the whole record, not one map. With a requireStar of 30, 29 stars fail and
    // 30 pass.
    return worldMapData.GetTotalStarCollected() >= rule->requireStar;
}

int32_t WorldMapUtils::GetNextNodeId(int32_t currentNodeId, const DungeonConfig& dungeons) {
    const Dungeon& node = RequireNode(currentNodeId, dungeons);
    const ScenarioDifficulty difficulty = node.GetDifficulty();
    const std::vector<const Dungeon*> sameMap = dungeons.GetListDungeons(node.mapId, difficulty);
    // The last element of the list is taken as the map's last node, and any other node simply gets
    // the next id. Ids inside one map and difficulty must therefore be consecutive: in a list
    // ending in 110, node 109 gives 110 without a lookup.
    if (sameMap.empty() || sameMap.back()->id != currentNodeId) return currentNodeId + 1;
    const MapInfo* highestMap = dungeons.GetHighestMap();
    std::vector<const Dungeon*> candidates;
    // After the highest map the path returns to the lowest one, a difficulty higher; otherwise it
    // keeps the difficulty and moves to the next map.
    if (highestMap != nullptr && highestMap->id == node.mapId) {
        const MapInfo* lowestMap = dungeons.GetFirstMap();
        const auto harder = static_cast<ScenarioDifficulty>(static_cast<int32_t>(difficulty) + 1);
        if (lowestMap != nullptr) candidates = dungeons.GetListDungeons(lowestMap->id, harder);
    } else {
        // Relies on map ids being consecutive.
        candidates = dungeons.GetListDungeons(node.mapId + 1, difficulty);
    }
    // The fallback id may not exist in the table. NodeIsValid answers false for such an id, so
    // NextNodeIsValid needs no test of its own for the end of the path.
    return candidates.empty() ? currentNodeId + 1 : candidates.front()->id;
}

bool WorldMapUtils::NextNodeIsValid(int32_t currentNodeId, const WorldMapData& worldMapData,
                                    const DungeonConfig& dungeons) {
    // Needed because GetNextNodeId throws for a node the table lacks.
    if (dungeons.GetDungeonInfo(currentNodeId) == nullptr) return false;
    return NodeIsValid(GetNextNodeId(currentNodeId, dungeons), worldMapData, dungeons);
}

void WorldMapUtils::ClearDungeonAndUnLockNextDungeon(int32_t node, int32_t star, WorldMapData& worldMapData,
                                                     WorldMapClearMetric& metric, const DungeonConfig& dungeons) {
    if (IsTutorial(node, dungeons)) return;
    // A copy, so the tests below still see the old status and loss count whatever is written to
    // the record.
    const NodeProgress record = worldMapData.GetNodeProgress(node);
    const NodeStatus status = StarToStatus(star);
    // Relies on the statuses being ordered from LOCKED up to THREE_STAR. A node with two stars won
    // again with one keeps its two; won with three, it rises.
    if (record.status < status) {
        // Only a rise from UNLOCKED is a first win; going from one star to two is not.
        if (record.status == NodeStatus::UNLOCKED) metric.SetFirstWinOfPlayerProgressionWinDungeonMode(true);
        if (!record.IsCleared()) {
            if (metric.IsTrackingEnterDungeonMode())
                metric.SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(record.loseBeforeClear);
            else
                core::DLog::Log("Not Tracking Enter Dungeon Mod So You Can't Send First Win Dungeon!");
        }
        // Must precede the test of the next node. If the next difficulty needs 30 stars and the
        // hero had 29, the star stored here can open it in the same call.
        worldMapData.UpdateNodeProgress(node, status);
    }
    // Outside the status test on purpose of the rule that a replay without new stars can still
    // unlock the next node, for example once stars won elsewhere have reached the requirement.
    if (!NextNodeIsValid(node, worldMapData, dungeons)) return;
    const int32_t next = GetNextNodeId(node, dungeons);
    NodeProgress* nextRecord = worldMapData.FindNodeProgress(next);
    // Only a LOCKED record goes on, so a node already unlocked or cleared keeps its status and its
    // unlock event is not sent again.
    if (nextRecord == nullptr || nextRecord->status != NodeStatus::LOCKED) return;
    nextRecord->SetNodeStatus(NodeStatus::UNLOCKED);
    try {
        metric.SendPlayerProgressionUnlockDungeonNode(next);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void WorldMapUtils::UpdateLoseProgress(int32_t node, WorldMapData& worldMapData, const DungeonConfig& dungeons) {
    if (!IsTutorial(node, dungeons)) worldMapData.UpdateLoseProgress(node);
}

NodeStatus WorldMapUtils::StarToStatus(int32_t star) {
    if (star == 3) return NodeStatus::THREE_STAR;
    if (star == 2) return NodeStatus::TWO_STAR;
    // Even 0 gives one star here, so StatusToStar does not undo this for values outside 1 to 3.
    return NodeStatus::ONE_STAR;
}

int32_t WorldMapUtils::StatusToStar(NodeStatus status) {
    const auto value = static_cast<int32_t>(status);
    // Relies on ONE_STAR, TWO_STAR and THREE_STAR having the integer values 1, 2 and 3.
    return value >= 1 && value <= 3 ? value : 0;
}

int32_t WorldMapUtils::GetTotalStarCollected(const WorldMapData& worldMapData) {
    return worldMapData.GetTotalStarCollected();
}

int32_t WorldMapUtils::GetStarCollectedOfMap(const WorldMapData& worldMapData, const DungeonConfig& dungeons,
                                             int32_t mapId, ScenarioDifficulty difficulty) {
    int32_t stars = 0;
    // Nodes with the statuses THREE_STAR, ONE_STAR and UNLOCKED add 3, 1 and 0, so the sum is 4.
    for (const Dungeon* node : dungeons.GetListDungeons(mapId, difficulty))
        stars += StatusToStar(worldMapData.GetNodeProgress(node->id).status);
    return stars;
}

StarChestStatus WorldMapUtils::GetStarChestStatus(const WorldMapData& worldMapData, const DungeonConfig& dungeons,
                                                  const ScenarioStarChestRewardInfo& rewardInfo) {
    // Tested before the stars, so an opened chest stays Opened even if the table later asks for
    // more stars.
    if (worldMapData.IsStarChestOpened(rewardInfo.id)) return StarChestStatus::Opened;
    const int32_t stars = GetStarCollectedOfMap(worldMapData, dungeons, rewardInfo.mapId, rewardInfo.GetDifficulty());
    return stars >= rewardInfo.requireStar ? StarChestStatus::Available : StarChestStatus::Locked;
}

int32_t WorldMapUtils::GetStaminaRequireToEnterNode(int32_t nodeId, const DungeonConfig& dungeons) {
    return RequireNode(nodeId, dungeons).staminaRequire;
}

bool WorldMapUtils::MapIsValid(int32_t mapId, ScenarioDifficulty difficulty, const DungeonConfig& dungeons) {
    // Counts the table's nodes, not the hero's progress, so the two region moves below can be
    // allowed towards a map the hero has not unlocked.
    return dungeons.GetMapInfo(mapId) != nullptr && dungeons.GetListDungeons(mapId, difficulty).size() > 9;
}

bool WorldMapUtils::CanMoveNextRegion(int32_t currentMapId, ScenarioDifficulty difficulty,
                                      const DungeonConfig& dungeons) {
    return MapIsValid(currentMapId + 1, difficulty, dungeons);
}

bool WorldMapUtils::CanMovePreviousRegion(int32_t currentMapId, ScenarioDifficulty difficulty,
                                          const DungeonConfig& dungeons) {
    return MapIsValid(currentMapId - 1, difficulty, dungeons);
}

const NodeProgress* WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(const WorldMapData& worldMapData,
                                                                        const DungeonConfig& dungeons,
                                                                        NodeStatus status) {
    const NodeProgress* highest = nullptr;
    // The ids are compared one by one, so the order of the dictionary does not matter. The
    // returned pointer refers to an entry of nodeDict and is good only as long as the record keeps
    // that entry.
    for (const auto& [key, progress] : worldMapData.nodeDict) {
        if (progress.status < status || dungeons.GetDungeonInfo(progress.nodeId) == nullptr) continue;
        if (highest == nullptr || progress.nodeId > highest->nodeId) highest = &progress;
    }
    return highest;
}

const NodeProgress* WorldMapUtils::GetHighestPlayableNode(const WorldMapData& worldMapData,
                                                          const DungeonConfig& dungeons) {
    // UNLOCKED as the lower bound takes in every cleared status too. Unlike the overload with a
    // difficulty, this one does not ask NodeIsValid.
    return GetHighestNodeWithHigherOrSameStatus(worldMapData, dungeons, NodeStatus::UNLOCKED);
}

const NodeProgress* WorldMapUtils::GetHighestNodeOfDifficultyWithHigherOrSameStatus(const WorldMapData& worldMapData,
                                                                                    const DungeonConfig& dungeons,
                                                                                    ScenarioDifficulty difficulty,
                                                                                    NodeStatus status) {
    const NodeProgress* highest = nullptr;
    for (const auto& [key, progress] : worldMapData.nodeDict) {
        const Dungeon* node = dungeons.GetDungeonInfo(progress.nodeId);
        // The null test must stand before the call of GetDifficulty.
        if (progress.status < status || node == nullptr || node->GetDifficulty() != difficulty) continue;
        if (highest == nullptr || progress.nodeId > highest->nodeId) highest = &progress;
    }
    return highest;
}

// Finds both candidates in one pass. With valid nodes 101 cleared, 102 unlocked and 103 LOCKED the
// answer is 102; with only 201 and 202, both LOCKED, it is 201.
const NodeProgress* WorldMapUtils::GetHighestPlayableNode(const WorldMapData& worldMapData,
                                                          const DungeonConfig& dungeons,
                                                          ScenarioDifficulty difficulty) {
    const NodeProgress* highestPlayable = nullptr;
    const NodeProgress* lowestLocked = nullptr;
    for (const auto& [key, progress] : worldMapData.nodeDict) {
        const Dungeon* node = dungeons.GetDungeonInfo(progress.nodeId);
        if (node == nullptr) {
            core::DLog::Log(fmt::format("No dungeon for the world-map record of node {0}", progress.nodeId));
            continue;
        }
        // Validity is judged anew from the current table and stars, so an unlocked node is passed
        // over when its difficulty is no longer playable.
        if (node->GetDifficulty() != difficulty || !NodeIsValid(progress.nodeId, worldMapData, dungeons)) continue;
        if (progress.status >= NodeStatus::UNLOCKED) {
            if (highestPlayable == nullptr || progress.nodeId > highestPlayable->nodeId) highestPlayable = &progress;
        } else if (lowestLocked == nullptr || progress.nodeId < lowestLocked->nodeId) {
            lowestLocked = &progress;
        }
    }
    const NodeProgress* result = highestPlayable ? highestPlayable : lowestLocked;
    return result;
}

}  // namespace config
