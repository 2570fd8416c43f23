#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace features {

// The memory shards' templates, their texts, and a picture for every shard
// of the table for every hero it names.
void AddMemoryShardContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
