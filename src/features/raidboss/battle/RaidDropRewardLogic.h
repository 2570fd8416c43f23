#pragma once

#include <cstdint>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "userdata/records/RaidRecords.h"

namespace battle {
class SeededDraws;
}

namespace features {

// The amounts of the raid's rewards: a won battle's drops, sized to the
// hero's power and place and to the season's global progress, and a kill
// milestone's rewards. Made for one computation.
class RaidDropRewardLogic {
public:
    using Table = config::RaidBossConfig;

    // For a hero of this power at the difficulty, whose recorded global
    // kills there pick the reached global-reward row. A missing reached row
    // (logged) and a top row's scale of 0 count as a scale of 1.
    RaidDropRewardLogic(const Table& table, int32_t heroPower, userdata::RaidDifficulty difficulty, int32_t globalKill);
    // For a kill milestone's rewards at the difficulty alone.
    RaidDropRewardLogic(const Table& table, config::ScenarioDifficulty difficulty);

    // The rewards of one won battle for the hero's place (1 for the most
    // damage) from the pool, in pool order: every guaranteed row, then rows
    // drawn from the others until the count drawn in the raid's range is
    // reached, or the pool is spent (logged).
    std::vector<Table::BattleReward> DropRewards(int32_t rank, const std::vector<const Table::BattleReward*>& pool,
                                                 battle::SeededDraws& draws) const;
    // A kill milestone's rewards, by id: the difficulty's first-place rows,
    // at most the milestone's checkpoint quantity when that is 1 or more,
    // without the hero's power or the global progress.
    std::vector<Table::BattleReward> GenerateGlobalRewards(const Table::GlobalReward& globalReward);
    // Each row with its amount scaled: by the hero's power against the
    // row's step (unless the two leave no positive divisor), rounded half
    // away from zero (souls to hundreds), at least 1, then times the global
    // scale. An amount row (config id below 1) carries it as its config id.
    std::vector<Table::BattleReward> ConvertRewardsByHeroPower(const std::vector<const Table::BattleReward*>& rewards,
                                                               double scaleQuantity) const;

private:
    int32_t ConvertedQuantity(const Table::BattleReward& row, double scaleQuantity) const;
    void ReadTopScale();

    const Table& table;
    config::ScenarioDifficulty difficulty;
    float heroPower = 0;
    bool isUseHeroPower = true;
    double maxGlobalScale = 1;
    double globalScale = 1;
};

}  // namespace features
