#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

// One ranking line of the raid win popup.
struct RaidWinRankInfo {
    int32_t rank = 0;
    int32_t level = 0;
    std::string name;
    float damage = 0;
};

// The result of a won raid: a win result of the room's dungeon without star
// rules or memory shard, with the battle's damage ranking. It goes through
// the shared win effect, which hands it on to the raid's win popup.
struct RaidWinParameter final : DungeonWinParameter {
    RaidWinParameter(std::string name, int32_t expBefore, config::RaidBossConfig::Room room, int32_t expCollected,
                     int32_t expBonus, int32_t soulCollected, int32_t soulBonus, int32_t damageTaken,
                     int32_t battleTime, std::vector<RaidWinRankInfo> rankInfos,
                     std::vector<userdata::ItemInfo> rewardInfos);

    config::RaidBossConfig::Room room;
    std::vector<RaidWinRankInfo> rankInfos;
};

}  // namespace dungeon
