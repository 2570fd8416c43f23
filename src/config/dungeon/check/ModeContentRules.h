#pragma once

#include "config/check/ContentRules.h"

// The content rules of the battle-mode tables (see check/ContentRules.h).
namespace config {

void CheckStarChests(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallenge(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallengeMonsters(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallengeRewards(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckArena(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckTower(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRaid(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelDesignDungeons(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelDesignMonsters(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
