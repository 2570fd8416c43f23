#pragma once

#include "config/check/ContentRules.h"

// The content rules of the shop tables (see check/ContentRules.h): names
// that must parse, ids that must exist, windows that must read, and the
// store catalogue's SKU rules (run with the shop table).
namespace config {

void CheckShop(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckVendor(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckLevelUpPackages(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSubscriptions(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckDoubleExpPackages(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckFirstTopUps(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckPiggyBanks(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckFlashSale(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSeasonalSale(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
