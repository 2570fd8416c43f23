#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The arena screens' templates with their root components and texts, and
// every part each arena view names in them.
void AddArenaScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
