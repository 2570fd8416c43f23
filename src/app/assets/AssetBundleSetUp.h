#pragma once

#include <filesystem>
#include <memory>

#include "app/assets/LoadAssetsMode.h"

namespace platform::engine {
class PersistentFolder;
class SceneManager;
}  // namespace platform::engine
namespace platform::ui {
class AtlasLibrary;
}
namespace platform::http {
class RoutingHttpClient;
}
namespace config {
class ConfigManager;
}

namespace app {

class AssetBundleManager;

// The bundle store of the running game and what it downloads through: the
// HTTP client answers "local://bundles/" from the bundle folder given (the
// game's own bundle host) and nothing else until settings name a host. Poll
// the client once a tick.
struct AssetBundleSetUp {
    std::unique_ptr<platform::http::RoutingHttpClient> http;
    std::shared_ptr<AssetBundleManager> manager;

    AssetBundleSetUp();
    ~AssetBundleSetUp();
};

// Makes the bundle store with the asset-version table of the registry,
// registers it in the service locator, and stores in the play state the
// start-up control logic of the mode: the bundle logic for any mode but
// Resources, which moves the game's icon atlases onto the icon bundle. The
// folder, the atlases and the scenes must outlive the result; the
// registration goes with the result.
std::unique_ptr<AssetBundleSetUp> SetUpAssetBundles(platform::engine::PersistentFolder& folder,
                                                    const std::filesystem::path& bundleHostFolder, config::ConfigManager& configs,
                                                    LoadAssetsMode mode, platform::ui::AtlasLibrary& atlases,
                                                    platform::engine::SceneManager& scenes);

}  // namespace app
