#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The raid screens' templates with their root components and texts, every
// part each raid view names in them, the ten worn and two relic anchors of
// the player views, and a template for each interface effect they show.
void AddRaidScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
