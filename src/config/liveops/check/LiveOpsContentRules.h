#pragma once

#include "config/check/ContentRules.h"

// The content rules of the live-ops tables (see check/ContentRules.h).
namespace config {

void CheckTutorialRewards(const IConfig& table, ConfigManager& configs, Findings& findings);
void CheckSocialRewards(const IConfig& table, ConfigManager& configs, Findings& findings);

}  // namespace config
