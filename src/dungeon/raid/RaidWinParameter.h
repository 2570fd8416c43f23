#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

// One ranking line of the raid win popup.
struct RaidWinRankInfo {
    int32_t rank = 0;
    int32_t level = 0;
    std::string name;
    int32_t damage = 0;
};

// The result of a won raid, handed to the raid's win popup.
struct RaidWinParameter {
    std::string name;
    int32_t expBefore = 0;
    config::RaidBossConfig::Room room;
    int32_t expCollected = 0;
    int32_t expBonus = 0;
    int32_t soulCollected = 0;
    int32_t soulBonus = 0;
    int32_t damageTaken = 0;
    int32_t battleTime = 0;
    std::vector<RaidWinRankInfo> rankInfos;
    std::vector<userdata::ItemInfo> rewardInfos;
};

}  // namespace dungeon
