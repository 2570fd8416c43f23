/*
 * Each check takes its table as a plain IConfig, the manager that reaches other tables and the
 * list to append to; it returns nothing, so a list left unchanged means no fault was found, and
 * the caller must pair each check with the right table type.
 */
#pragma once

#include "config/check/ContentRules.h"

// The content rules of the battle-mode tables (see check/ContentRules.h).
namespace config {

void CheckStarChests(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallenge(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallengeMonsters(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDailyChallengeRewards(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckArena(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckTower(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRaid(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelDesignDungeons(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelDesignMonsters(IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
