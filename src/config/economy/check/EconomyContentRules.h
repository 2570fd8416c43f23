#pragma once

#include "config/check/ContentRules.h"

// The content rules of the economy tables (see check/ContentRules.h): the
// rows other tables and the game's rules need, names that must resolve and
// numbers that must not divide by zero.
namespace config {

void CheckDungeonDrops(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRandomEquipment(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckEquipmentEconomy(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckAwakening(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckVisuals(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckGallery(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRelics(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRelicEnhancement(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckCrafting(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRunes(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckPets(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckRandomPets(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckMastery(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckMemoryShards(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSoulLinks(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckHeroSelection(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelUpRewards(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
