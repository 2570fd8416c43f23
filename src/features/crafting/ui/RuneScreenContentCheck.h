#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The chest and rune screens' templates with their root components, and the
// texts their code looks up.
void AddRuneScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
