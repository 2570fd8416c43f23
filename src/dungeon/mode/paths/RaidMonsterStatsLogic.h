#pragma once

#include <memory>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/heroes/HeroLevelStats.h"

namespace dungeon {

// How the raid makes a boss's level stats from its table row: level, ids,
// type and AI tag copied, the fighting stats sized to the hero's power and
// the row's hit counts. The raid mode provides it for its run.
class RaidMonsterStatsLogic {
public:
    virtual ~RaidMonsterStatsLogic() = default;
    // A new row; the table's row is left as it is.
    virtual std::shared_ptr<const config::HeroLevelStats> GenerateLevelStats(
        const config::RaidBossConfig::RaidMonsterLevelStats& raidMonsterLevelStats) = 0;
};

}  // namespace dungeon
