#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The skill screen's templates with their root components and texts, its
// three runes (one of each kind) and its two preset tabs.
void AddSkillScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
