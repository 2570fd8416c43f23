#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/ItemInfo.h"

namespace battle {
class SeededDraws;
}

namespace dungeon {

// The raid's rewards of a won battle, as the raid feature draws them for the
// raid team's hero.
class RaidBattleRewards {
public:
    virtual ~RaidBattleRewards() = default;
    // The rewards drawn from the pool at the room's difficulty for the
    // hero's place in the battle (from 1): the kinds drawn within the raid's
    // range from the battle's seeded draws, their quantities scaled for the
    // place and the hero's power.
    virtual std::vector<config::RaidBossConfig::BattleReward> DropRewards(
        config::ScenarioDifficulty roomDifficulty, int32_t rank,
        const std::vector<const config::RaidBossConfig::BattleReward*>& pool, battle::SeededDraws& draws) = 0;
    // The reward as an item; a random pet, rune or piece of equipment is
    // rolled now, and none when the roll pays nothing.
    virtual std::optional<userdata::ItemInfo> ConvertBattleRewardToItemInfo(const config::RaidBossConfig::BattleReward& reward) = 0;
};

}  // namespace dungeon
