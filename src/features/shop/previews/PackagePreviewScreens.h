#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The components of the plus and relic package popups and their previews.
void RegisterPackagePreviewComponents(platform::engine::ComponentRegistry& registry);

// Their templates with their root components, every widget their views
// bind, and the texts they look up.
void AddPackagePreviewContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
