/*
 * Adds the battle-mode table types to the registry that the caller passes in. Each type is handed
 * over together with the address of its check function where it has one; no check is run here. A
 * new mode table needs its own Add line in this function to be registered with the others.
 */
#include "config/ConfigTables.h"
#include "config/dungeon/check/ModeContentRules.h"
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
    types.Add(ScenarioStarChestConfig::Type(), &CheckStarChests);
    types.Add(DailyChallengeConfig::Type(), &CheckDailyChallenge);
    types.Add(DailyChallengeMonsterConfig::Type(), &CheckDailyChallengeMonsters);
    types.Add(DailyChallengeRewardConfig::Type(), &CheckDailyChallengeRewards);
    types.Add(ArenaConfig::Type(), &CheckArena);
    // Added without a check function, unlike the other types here.
    types.Add(ArenaModeConfig::Type());
    types.Add(BloodyTowerConfig::Type(), &CheckTower);
    types.Add(RaidBossConfig::Type(), &CheckRaid);
    types.Add(TestLevelDesignDungeonConfig::Type(), &CheckLevelDesignDungeons);
    types.Add(TestLevelDesignMonsterConfig::Type(), &CheckLevelDesignMonsters);
}

}  // namespace config
