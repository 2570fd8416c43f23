#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/collection/MemoryShardConfig.h"
#include "dungeon/stars/StarRules.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

// The items a run picked up, shared by the run's record and its win result
// so items picked up after the win still belong to it.
using RewardList = std::vector<userdata::ItemInfo>;

// The result of a won run, handed to the win popup.
struct DungeonWinParameter {
    // Keeps the given rules among star1 to star3 in that order, puts the
    // completed ones first and orders equals by ascending priority (equal
    // rules keep their order), and counts the completed ones as the stars.
    // No reward list gives an empty one.
    DungeonWinParameter(std::string name, int32_t expBefore, int32_t dungeonId, int32_t expCollected,
                        int32_t expBonus, int32_t soulCollected, int32_t soulBonus, int32_t damageTaken,
                        int32_t battleTime, std::unique_ptr<IDungeonGetStarRule> star1,
                        std::unique_ptr<IDungeonGetStarRule> star2, std::unique_ptr<IDungeonGetStarRule> star3,
                        std::shared_ptr<RewardList> rewardInfos, std::optional<config::MemoryShardInfo> memoryShardInfo);

    std::vector<std::unique_ptr<IDungeonGetStarRule>> StarRules;
    int32_t dungeonId;
    int32_t star;
    int32_t battleTime;
    std::string name;
    int32_t expBefore;
    int32_t expCollected;
    int32_t expBonus;
    int32_t soulCollected;
    int32_t soulBonus;
    int32_t damageTaken;
    std::shared_ptr<RewardList> rewards;
    std::optional<config::MemoryShardInfo> memoryShardInfo;
    bool isDoubleExpBuff = false;
};

}  // namespace dungeon
