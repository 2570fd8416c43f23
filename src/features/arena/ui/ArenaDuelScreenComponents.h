#pragma once

#include <filesystem>
#include <vector>

namespace config {
struct AssetCheck;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The components of the duel's own screens in the battle: the interface,
// its health bars, the opponent's card and the rune choice.
void RegisterArenaDuelScreenComponents(platform::engine::ComponentRegistry& registry);

// The content check of those screens' templates (each with its root
// component) and of the texts their code looks up.
void AddArenaDuelScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
