#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/assets/LoadAssetsMode.h"
#include "app/assets/LoadMultiAssetsRequest.h"
#include "core/routines/Routines.h"
#include "core/subsystems/ResourcesLoader.h"

namespace config {
class AssetsVersionConfig;
}

namespace app {

class AssetBundleManager;

// Every asset the game loads by path: from the built-in resources, or, in a
// bundle build, from the downloaded bundle named after the path's first
// folder when the asset-version table lists it. Every asset loaded is kept by
// the path asked for, for the life of the process. Built-in loads run side by
// side; bundle loads go through a queue, one started per tick. Loads are
// routines a scene clear stops, abandoning them without callbacks. Game
// thread only.
class AssetsLoader final : public core::ResourcesLoader {
public:
    // The engine's template file extension, which names a template in a bundle.
    static constexpr std::string_view kTemplateExtension = ".json";

    // The store must outlive the loader. The bundle store is the one
    // registered in the service locator, looked up at each bundle load.
    explicit AssetsLoader(platform::engine::AssetStore& assets);
    ~AssetsLoader() override;

    void SetLoadAssetsMode(LoadAssetsMode mode) { mode_ = mode; }
    LoadAssetsMode Mode() const { return mode_; }
    void SetAssetVersionConfig(std::shared_ptr<const config::AssetsVersionConfig> config) { assetsVersionConfig_ = std::move(config); }
    void SetBundleAssetsUrl(std::string url) { bundleAssetsUrl_ = std::move(url); }
    const std::string& BundleAssetsUrl() const { return bundleAssetsUrl_; }

    using core::ResourcesLoader::Load;
    void Load(core::LoadAssetRequest request) override;
    void Load(LoadMultiAssetsRequest request);
    platform::engine::AssetStore& Assets() override { return assets_; }
    // The synchronous load: cached, else from the bundle or the built-in
    // resources; the answer, none included, is cached.
    std::shared_ptr<const platform::engine::Asset> LoadSync(std::string_view path, platform::engine::AssetKind kind) override;

    // The table set, else the configuration registry's (none when there is
    // no registry yet).
    std::shared_ptr<const config::AssetsVersionConfig> GetAssetsVersionConfig();
    // The lower-case text before the path's first "/"; empty without one.
    static std::string GetBundleName(std::string_view resourcePath);
    // "assets/resources/" + path + extension, lower-cased: ".mp3" when the
    // path holds "Sound", else the template extension; none without useExt.
    static std::string ResourcePathToBundlePath(std::string_view resourcesPath, bool useExt);

    std::shared_ptr<const platform::engine::Asset> GetCachedObject(const std::string& resourcePath) const;
    void AddToCache(const std::string& resourcePath, std::shared_ptr<const platform::engine::Asset> asset);
    // Frees the loaded assets that nothing holds; bundles stay open.
    void UnLoadAllBundle();

    bool IsQueueRunning() const { return isStartQueue_; }
    std::size_t QueuedCount() const { return queue_.size(); }

private:
    struct MultiLoad;
    // Held by the queue routine: when it ends, also by a scene clear, the
    // queue is marked stopped and the loads still waiting are dropped.
    struct QueueRunning;

    // Whether the path goes to its bundle; logs when a bundle build has no
    // bundle for it.
    bool ServedFromBundle(const std::string& resourcePath, bool logMissing);
    core::Routine StartQueue();
    core::Routine BundleLoad(core::LoadAssetRequest request);
    core::Routine ResourcesLoad(core::LoadAssetRequest request);
    // The asset from the path's bundle, or why not; null when the bundle has no such asset.
    platform::engine::AssetResult FromBundle(const std::string& resourcePath, platform::engine::AssetKind kind);
    static void LoadNext(AssetsLoader& loader, std::shared_ptr<MultiLoad> multi);

    platform::engine::AssetStore& assets_;
    std::map<std::string, std::shared_ptr<const platform::engine::Asset>, std::less<>> cachedObject_;
    LoadAssetsMode mode_ = LoadAssetsMode::Resources;
    std::shared_ptr<const config::AssetsVersionConfig> assetsVersionConfig_;
    bool isStartQueue_ = false;
    std::deque<core::LoadAssetRequest> queue_;
    std::string bundleAssetsUrl_;
    // Expires with the loader: answers that arrive later do nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace app
