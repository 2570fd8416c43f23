#pragma once

#include <optional>
#include <string>

#include "config/registry/ConfigManager.h"

namespace platform::engine {
class AssetStore;
}

namespace config {

// A built-in text of the registry from the game's content: a table under
// "Config/" or a tool asset under "ScriptableObject/", which the content
// keeps in its tools folder. None when there is no such text.
std::optional<std::string> LoadBuiltInText(platform::engine::AssetStore& assets, const std::string& resourcePath);

// LoadBuiltInText over one store, which must outlive the loader.
TextAssetLoader BuiltInTextLoader(platform::engine::AssetStore& assets);

}  // namespace config
