#pragma once

#include "config/registry/ConfigManager.h"

namespace platform::engine {
class AssetStore;
}

namespace config {

// The built-in texts of the registry from the game's content: the tables
// under "Config/" and the tool assets under "ScriptableObject/", which the
// content keeps in its tools folder. `assets` must outlive the loader.
TextAssetLoader BuiltInTextLoader(platform::engine::AssetStore& assets);

}  // namespace config
