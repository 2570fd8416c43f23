#pragma once

#include "config/check/ContentRules.h"

// The content rules of the economy tables (see check/ContentRules.h): the
// rows other tables and the game's rules need, names that must resolve and
// numbers that must not divide by zero.
namespace config {

void CheckDungeonDrops(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRandomEquipment(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckEquipmentEconomy(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckAwakening(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckVisuals(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckGallery(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRelics(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRelicEnhancement(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckCrafting(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRunes(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckPets(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRandomPets(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckMastery(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckMemoryShards(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSoulLinks(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckHeroSelection(IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelUpRewards(IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
