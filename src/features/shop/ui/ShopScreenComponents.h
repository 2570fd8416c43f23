#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The shop's card and package-row components templates name.
void RegisterShopScreenComponents(platform::engine::ComponentRegistry& registry);

// The shop's card and package-row templates with their root components and
// the texts their views look up; every widget a view binds must be named on
// its template and be there.
void AddShopScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
