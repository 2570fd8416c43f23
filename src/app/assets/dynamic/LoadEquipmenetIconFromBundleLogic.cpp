/*
 * Swaps the sprites and texture of the game's icon atlases for those in the icon bundle, in place,
 * so whatever holds an atlas object sees the change. DoAction finds the bundle and UpdateIcon
 * walks the icon folder's atlases, looks up a counterpart for each by name and copies its data
 * over. The results are kept in a cache component on an object that survives scene loads. A
 * failure on one atlas skips only that atlas.
 */
#include "app/assets/dynamic/LoadEquipmenetIconFromBundleLogic.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/AssetsLoader.h"
#include "app/assets/bundles/AssetBundleManager.h"
#include "app/assets/dynamic/CacheUIAtlasTexture.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "platform/Error.h"
#include "platform/TextCase.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/json/Json.h"
#include "platform/ui/Atlas.h"

namespace app {
namespace {

// The first asset of the bundle whose name holds the text.
std::optional<std::string> FirstAssetHolding(const platform::engine::BundleArchive& bundle, const std::string& text) {
    // The match is a case-sensitive substring search, so when several names hold the text the
    // order of AssetNames decides which one wins.
    for (const std::string& name : bundle.AssetNames()) {
        if (name.find(text) != std::string::npos) return name;
    }
    return std::nullopt;
}

// The bundle's atlas of that entry; null, logged, when it does not read.
std::shared_ptr<platform::ui::Atlas> ReadBundleAtlas(platform::engine::BundleArchive& bundle, const std::string& entry,
                                                     const std::string& atlasName) {
    auto bytes = bundle.ReadEntry(entry);
    // A read may succeed and still carry no bytes, so both cases are tested before the value is
    // dereferenced below.
    if (!bytes.Ok() || !bytes.Value()) {
        core::DLog::LogError(fmt::format("The icon atlas '{0}' of the bundle cannot be read: {1}", entry, bytes.ErrorMessage()));
        return nullptr;
    }
    // Parse and FromJson report bad data by throwing; turning platform::Error into null here lets
    // the caller go on with the remaining atlases.
    try {
        return platform::ui::Atlas::FromJson(atlasName, platform::json::Parse(*bytes.Value()), entry);
    } catch (const platform::Error& error) {
        core::DLog::LogError(fmt::format("The icon atlas '{0}' of the bundle cannot be read: {1}", entry, error.what()));
        return nullptr;
    }
}

}  // namespace

LoadEquipmenetIconFromBundleLogic::LoadEquipmenetIconFromBundleLogic(platform::ui::AtlasLibrary& atlases,
                                                                     platform::engine::SceneManager& scenes)
    : atlases_(atlases), scenes_(scenes) {}

void LoadEquipmenetIconFromBundleLogic::DoAction() {
    const auto manager = core::Service::Get<AssetBundleManager>();
    platform::engine::BundleArchive* bundle = manager ? manager->LoadBundle(std::string(kIconBundle)) : nullptr;
    if (bundle != nullptr) UpdateIcon(*bundle);
}

CacheUIAtlasTexture& LoadEquipmenetIconFromBundleLogic::UpdateIcon(platform::engine::BundleArchive& assetBundle) {
    const std::vector<std::shared_ptr<platform::ui::Atlas>> templates = atlases_.InFolder(kIconFolder);
    platform::engine::SceneObject& holder = scenes_.GetScene().CreateObject(kCacheObjectName);
    scenes_.DontDestroyOnLoad(holder);
    auto& cache = holder.AddComponent<CacheUIAtlasTexture>();
    // Both lists get their full size up front, so index i means the same atlas in each even when
    // some are skipped.
    cache.Textures.assign(templates.size(), std::string());
    cache.UiAtlases.assign(templates.size(), nullptr);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        platform::ui::Atlas& local = *templates[i];
        // Stored before the lookup, so an atlas without a counterpart is still held, beside an
        // empty texture name.
        cache.UiAtlases[i] = templates[i];
        // The atlas name is lowered before the search: an atlas named "IconHero" is looked up as
        // "iconhero" followed by the template extension.
        const auto entry =
            FirstAssetHolding(assetBundle, platform::LowerCaseText(local.Name()) + std::string(AssetsLoader::kTemplateExtension));
        if (!entry) continue;
        const auto counterpart = ReadBundleAtlas(assetBundle, *entry, local.Name());
        if (!counterpart) continue;
        // Sprite list and texture change together, since sprite rectangles only fit the texture
        // they were laid out for. The change is announced last, when both are in place.
        local.SetSpriteList(*counterpart);
        cache.Textures[i] = counterpart->SpriteMaterial().GetTexture(platform::engine::Material::kMainTexture);
        local.SpriteMaterial().SetTexture(platform::engine::Material::kMainTexture, cache.Textures[i]);
        local.MarkSpriteListAsChanged();
    }
    return cache;
}

}  // namespace app
