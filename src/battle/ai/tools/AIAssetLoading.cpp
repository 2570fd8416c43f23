/*
 * Loads the two AI tool assets from the game's built-in texts. Both loaders share one template,
 * which fetches the text at the asset type's own resource path and passes it to that type's
 * reader.
 */
#include "battle/ai/tools/AIAssetLoading.h"

#include <fmt/format.h>

#include <string>

#include "config/registry/BuiltInTexts.h"

namespace battle {
namespace {

template <typename Asset>
platform::engine::Result<Asset> LoadToolAsset(platform::engine::AssetStore& assets, std::string_view what) {
    const std::string path = Asset::kResourcePath;
    const auto text = config::LoadBuiltInText(assets, path);
    // Absent text fails before parsing, for example "Missing the AI asset
    // 'ScriptableObject/AITools'"; a text that cannot be read fails below with the path and the
    // reader's message.
    if (!text) return platform::engine::Failure{fmt::format("Missing the {0} '{1}'", what, path)};
    auto read = Asset::Read(*text);
    if (!read.Ok()) return platform::engine::Failure{fmt::format("{0}: {1}", path, read.ErrorMessage())};
    return read;
}

}  // namespace

platform::engine::Result<AIEditorTools> LoadAIEditorTools(platform::engine::AssetStore& assets) {
    return LoadToolAsset<AIEditorTools>(assets, "AI asset");
}

platform::engine::Result<GameAILogTools> LoadGameAILogTools(platform::engine::AssetStore& assets) {
    return LoadToolAsset<GameAILogTools>(assets, "AI trace switches");
}

}  // namespace battle
