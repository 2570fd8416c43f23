#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The crafting screens' templates with their root components and the
// widgets their views link, and the texts their code looks up.
void AddCraftingScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
