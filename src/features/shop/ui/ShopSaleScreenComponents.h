#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The timed sales' rows and tab bodies that templates name.
void RegisterShopSaleScreenComponents(platform::engine::ComponentRegistry& registry);

// The timed sales' row templates with their root views' widgets, and the
// texts their views look up.
void AddShopSaleScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
