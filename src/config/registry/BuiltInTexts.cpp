/*
 * Loads built-in texts from the asset store, moving tool assets from their resource root to the
 * content's tools folder.
 */
#include "config/registry/BuiltInTexts.h"

#include <string_view>

#include "platform/engine/resources/AssetStore.h"

namespace config {
namespace {

constexpr std::string_view kToolAssetRoot = "ScriptableObject/";
constexpr std::string_view kToolAssetFolder = "tools/";

}  // namespace

std::optional<std::string> LoadBuiltInText(platform::engine::AssetStore& assets, const std::string& resourcePath) {
    std::string path = resourcePath;
    // "ScriptableObject/ShakeCameraConfig" becomes "tools/ShakeCameraConfig", while other paths
    // stay as they are. A path shorter than the root compares unequal, as substr stops at its end.
    if (std::string_view(path).substr(0, kToolAssetRoot.size()) == kToolAssetRoot) {
        path = std::string(kToolAssetFolder) + path.substr(kToolAssetRoot.size());
    }
    const auto text = assets.Load<platform::engine::TextAsset>(path);
    if (!text) return std::nullopt;
    return text->Text();
}

TextAssetLoader BuiltInTextLoader(platform::engine::AssetStore& assets) {
    return [&assets](const std::string& resourcePath) { return LoadBuiltInText(assets, resourcePath); };
}

}  // namespace config
