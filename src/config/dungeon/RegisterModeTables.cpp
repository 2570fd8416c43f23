#include "config/ConfigTables.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/scenario/ScenarioStarChestConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"

namespace config {

void RegisterModeTables(TableTypes& types) {
    types.Add(ScenarioStarChestConfig::Type());
    types.Add(DailyChallengeConfig::Type());
    types.Add(DailyChallengeMonsterConfig::Type());
    types.Add(DailyChallengeRewardConfig::Type());
    types.Add(ArenaConfig::Type());
    types.Add(ArenaModeConfig::Type());
    types.Add(BloodyTowerConfig::Type());
    types.Add(RaidBossConfig::Type());
    types.Add(TestLevelDesignDungeonConfig::Type());
    types.Add(TestLevelDesignMonsterConfig::Type());
}

}  // namespace config
