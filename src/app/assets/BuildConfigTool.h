#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/assets/LoadAssetsMode.h"
#include "platform/json/FieldTable.h"

namespace platform::engine {
class AssetStore;
}
namespace core {
class ResourcesLoader;
}

namespace app {

// The build's configuration, a tool asset: the game reads the load mode and
// the developer-build switch; the rest serves the build pipeline. The
// signing fields are never authored in the content: the pipeline gives them.
struct BuildConfigTool {
    static constexpr const char* kResourcePath = "ScriptableObject/BuildConfig";

    std::string configVersion = "1.40.0.0";
    LoadAssetsMode loadAssetsMode = LoadAssetsMode::Resources;
    std::string keyStorePassword;
    std::string keyStoreAlias;
    std::string keyStoreAliasPassword;
    int32_t bundleVersionCode = 1;
    bool isBuildDev = false;

    static const platform::json::FieldTable<BuildConfigTool>& JsonFields();

    // The built-in asset, or null when there is none or it does not read
    // (logged).
    static std::shared_ptr<const BuildConfigTool> Load(platform::engine::AssetStore& assets);
};

// The assets loader of this build: its mode is the build configuration's when
// there is one, else Resources.
std::unique_ptr<core::ResourcesLoader> MakeBuildAssetsLoader(platform::engine::AssetStore& assets);

}  // namespace app
