#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The tutorial's content check over `dataFolder`: every text a group's
// stages name (dialog lines, speakers' names, pointer hints) is in every
// language; every element a pointer points at is marked by some template,
// or by its screen as it builds its cells. (The mastery lesson's prepared
// items are the reward table's own rule.)
void AddTutorialContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
