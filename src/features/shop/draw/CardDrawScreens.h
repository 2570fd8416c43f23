#pragma once

#include <filesystem>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The components of the card-draw result popup, its cards and opening
// objects.
void RegisterCardDrawComponents(platform::engine::ComponentRegistry& registry);

// Their templates with their root components and bound widgets, the texts
// they look up, and a face picture of every card kind for each card face.
void AddCardDrawContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
