/*
 * Loads assets by path over two routes that share one cache. Load asks ServedFromBundle for the
 * route: a bundle request waits in queue_, from which StartQueue starts one BundleLoad per frame,
 * while any other request gets its own ResourcesLoad, which polls for the store's answer. Both
 * routes end in DeliverLoad, which calls the request's callbacks. LoadSync makes the same choice
 * without routines, and a multi-load chains single loads through their success callbacks. Routines
 * hold a weak copy of lifetime_ to notice after a wait that the loader has gone.
 */
#include "app/assets/AssetsLoader.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <utility>

#include "app/assets/bundles/AssetBundleManager.h"
#include "config/constants/AssetsVersionConfig.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "platform/TextCase.h"

namespace app {

using platform::engine::Asset;
using platform::engine::AssetKind;
using platform::engine::AssetResult;
using platform::engine::Failure;

// The clean-up sits in a destructor because a stopped routine never reaches its last line. Without
// it isStartQueue_ would stay true and Load would never start the queue again. The token is tested
// first, since the loader may be destroyed before the routine is.
struct AssetsLoader::QueueRunning {
    AssetsLoader* loader;
    std::weak_ptr<int> alive;
    ~QueueRunning() {
        if (alive.expired()) return;
        loader->isStartQueue_ = false;
        loader->queue_.clear();
    }
};

// The progress of one multi-load, shared by the callbacks of the entry being loaded. The index
// moves on only after a success.
struct AssetsLoader::MultiLoad {
    LoadMultiAssetsRequest request;
    std::size_t index = 0;
};

AssetsLoader::AssetsLoader(platform::engine::AssetStore& assets) : assets_(assets) {}

AssetsLoader::~AssetsLoader() = default;

std::string AssetsLoader::GetBundleName(std::string_view resourcePath) {
    // "Sound/Music/Boss" gives "sound". "Boss" has no slash and gives an empty name, which
    // ServedFromBundle takes as having no bundle.
    const std::size_t slash = resourcePath.find('/');
    if (slash == std::string_view::npos) return "";
    return platform::LowerCaseText(resourcePath.substr(0, slash));
}

std::string AssetsLoader::ResourcePathToBundlePath(std::string_view resourcesPath, bool useExt) {
    std::string name = "Assets/Resources/" + std::string(resourcesPath);
    // The search for "Sound" is case-sensitive and sees the path before it is lower-cased:
    // "Sound/Hit" becomes "assets/resources/sound/hit.mp3", but "sound/Hit" becomes
    // "assets/resources/sound/hit.json".
    if (useExt) name += resourcesPath.find("Sound") != std::string_view::npos ? std::string_view(".mp3") : kTemplateExtension;
    return platform::LowerCaseText(name);
}

std::shared_ptr<const config::AssetsVersionConfig> AssetsLoader::GetAssetsVersionConfig() {
    if (assetsVersionConfig_) return assetsVersionConfig_;
    const auto system = core::Service::Get<core::DefaultSystem>();
    // Failing here, or in the read below, leaves the member empty, so the next call tries again.
    if (!system) return nullptr;
    try {
        assetsVersionConfig_ = system->GetSubSystem<config::ConfigSubSystem>().GetConfigManager()->GetConfig<config::AssetsVersionConfig>();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The asset-version table cannot be read: {0}", error.what()));
    }
    return assetsVersionConfig_;
}

std::shared_ptr<const Asset> AssetsLoader::GetCachedObject(const std::string& resourcePath) const {
    const auto found = cachedObject_.find(resourcePath);
    return found == cachedObject_.end() ? nullptr : found->second;
}

void AssetsLoader::AddToCache(const std::string& resourcePath, std::shared_ptr<const Asset> asset) {
    // The key is the path without the asset's kind, so a path holds one asset and a later store
    // replaces it. This is why readers of the cache compare the kind.
    cachedObject_[resourcePath] = std::move(asset);
}

// Assets in cachedObject_ still have a holder, so this does not free them.
void AssetsLoader::UnLoadAllBundle() { assets_.ReleaseUnused(); }

bool AssetsLoader::ServedFromBundle(const std::string& resourcePath, bool logMissing) {
    if (mode_ != LoadAssetsMode::Bundle) return false;
    const std::string bundleName = GetBundleName(resourcePath);
    const auto table = GetAssetsVersionConfig();
    // No table, a path without a folder and a folder the table does not list all answer false,
    // which sends the load to the built-in resources even in a bundle build.
    if (table && !bundleName.empty() && table->GetAssetsBundleData(bundleName) != nullptr) return true;
    if (logMissing) core::DLog::LogError("Not found bundle with: " + resourcePath + " " + bundleName);
    return false;
}

AssetResult AssetsLoader::FromBundle(const std::string& resourcePath, AssetKind kind) {
    const auto manager = core::Service::Get<AssetBundleManager>();
    const std::string bundleName = GetBundleName(resourcePath);
    // A missing manager and a bundle that does not open both end as a null bundle, and so as the
    // same failure.
    platform::engine::BundleArchive* bundle = manager ? manager->LoadBundle(bundleName) : nullptr;
    if (bundle == nullptr) return Failure{fmt::format("Cannot open the bundle '{0}' for '{1}'", bundleName, resourcePath)};
    return bundle->Load(ResourcePathToBundlePath(resourcePath, true), kind);
}

namespace {

// The cached asset when it is of the kind asked; a failure when it is of another.
std::optional<AssetResult> CachedOfKind(const std::shared_ptr<const Asset>& cached, const std::string& path, AssetKind kind) {
    // An empty optional means "not cached, go and load". A failure result, by contrast, ends the
    // request without trying to load.
    if (!cached) return std::nullopt;
    if (cached->Kind() != kind) {
        return AssetResult(Failure{fmt::format("The asset cached for '{0}' is a {1}, not a {2}", path,
                                               platform::engine::AssetKindName(cached->Kind()), platform::engine::AssetKindName(kind))});
    }
    return AssetResult(cached);
}

void DeliverLoad(const core::LoadAssetRequest& request, const AssetResult& result) {
    // A failed load gets no closing progress call; a successful one reports 1.0 before its asset
    // is handed over.
    if (!result.Ok()) {
        request.onFailure(result.ErrorMessage());
        return;
    }
    request.onProgress(request.resourcePath, 1.0f);
    request.onSuccess(result.Value());
}

}  // namespace

void AssetsLoader::Load(core::LoadAssetRequest request) {
    if (ServedFromBundle(request.resourcePath, true)) {
        queue_.push_back(std::move(request));
        if (!isStartQueue_) {
            // Set before the routine starts, so a Load made from a callback finds the queue
            // running and only adds to it.
            isStartQueue_ = true;
            core::KRELCoroutiner::StartCoroutine(StartQueue(), true);
        }
        return;
    }
    core::KRELCoroutiner::StartCoroutine(ResourcesLoad(std::move(request)), true);
}

core::Routine AssetsLoader::StartQueue() {
    // A scene clear stops this routine: the waiting loads are abandoned with it.
    QueueRunning running{this, lifetime_};
    while (!queue_.empty()) {
        isStartQueue_ = true;
        // The request is taken out of the queue before its load starts, because that load's
        // callbacks may call Load and add to queue_.
        core::LoadAssetRequest request = std::move(queue_.front());
        queue_.pop_front();
        core::KRELCoroutiner::StartCoroutine(BundleLoad(std::move(request)), true);
        // The wait also follows the last request, so the queue counts as running for one more
        // frame and a load arriving in that frame joins it.
        co_await core::WaitFrames{1};
        // Must come before the loop condition, which would read queue_ of a destroyed loader.
        if (running.alive.expired()) co_return;
    }
}

core::Routine AssetsLoader::BundleLoad(core::LoadAssetRequest request) {
    // The cache is read when the load runs, not when it was queued, so the second of two queued
    // requests for one path can use the asset the first one stored.
    std::optional<AssetResult> result = CachedOfKind(GetCachedObject(request.resourcePath), request.resourcePath, request.kind);
    if (!result) {
        result = FromBundle(request.resourcePath, request.kind);
        // An opened bundle without the asset answers with success and null. Turning that into a
        // failure keeps null out of the cache and away from onSuccess.
        if (result->Ok() && !result->Value()) {
            result = AssetResult(Failure{fmt::format("No {0} '{1}' in the bundle '{2}'", platform::engine::AssetKindName(request.kind),
                                                     ResourcePathToBundlePath(request.resourcePath, true), GetBundleName(request.resourcePath))});
        }
        if (result->Ok()) AddToCache(request.resourcePath, result->Value());
    }
    DeliverLoad(request, *result);
    co_await core::WaitFrames{1};
}

core::Routine AssetsLoader::ResourcesLoad(core::LoadAssetRequest request) {
    const std::weak_ptr<int> alive = lifetime_;
    if (auto cached = CachedOfKind(GetCachedObject(request.resourcePath), request.resourcePath, request.kind)) {
        DeliverLoad(request, *cached);
        co_return;
    }
    // Shared with the store's callback, which may answer after this routine was stopped and its
    // frame destroyed.
    auto answer = std::make_shared<std::optional<AssetResult>>();
    assets_.LoadAssetAsync(request.resourcePath, request.kind, [answer](AssetResult result) { *answer = std::move(result); });
    while (!answer->has_value()) {
        // Reported once per frame of waiting, as 0 each time; an answer that is already there
        // skips the loop and this call.
        request.onProgress(request.resourcePath, 0.0f);
        co_await core::WaitFrames{1};
        if (alive.expired()) co_return;
    }
    // Stored before delivery, so a callback that loads the same path finds it cached. Failures are
    // not stored, and the next request asks the store again.
    if (answer->value().Ok()) AddToCache(request.resourcePath, answer->value().Value());
    DeliverLoad(request, answer->value());
}

std::shared_ptr<const Asset> AssetsLoader::LoadSync(std::string_view path, AssetKind kind) {
    const std::string key(path);
    if (const auto cached = GetCachedObject(key)) {
        if (cached->Kind() != kind) {
            // Called only for its message. The optional surely holds a failure here, because the
            // cached asset exists and its kind differs.
            core::DLog::LogError(CachedOfKind(cached, key, kind)->ErrorMessage());
            return nullptr;
        }
        return cached;
    }
    std::shared_ptr<const Asset> asset;
    // Unlike Load, this falls back to the built-in resources without logging that the bundle is
    // missing.
    if (ServedFromBundle(key, false)) {
        AssetResult result = FromBundle(key, kind);
        if (result.Ok()) {
            asset = result.Value();
        } else {
            core::DLog::LogError(result.ErrorMessage());
        }
    } else {
        // The qualified name calls the base class's version; an unqualified call would enter this
        // override again without end.
        asset = core::ResourcesLoader::LoadSync(path, kind);
    }
    AddToCache(key, asset);
    return asset;
}

void AssetsLoader::LoadNext(AssetsLoader& loader, std::shared_ptr<MultiLoad> multi) {
    // An empty list completes at once, without loading anything.
    if (multi->index >= multi->request.request.size()) {
        multi->request.onComplete();
        return;
    }
    core::LoadAssetRequest entry = multi->request.request[multi->index];
    // The entry is a copy, and its own callbacks are saved before being replaced, so the wrappers
    // can run them first.
    auto ownSuccess = entry.onSuccess;
    auto ownFailure = entry.onFailure;
    entry.onSuccess = [&loader, multi, ownSuccess](std::shared_ptr<const Asset> asset) {
        ownSuccess(asset);
        ++multi->index;
        LoadNext(loader, multi);
    };
    // The chain ends by not calling LoadNext. If the second of three entries fails, the first has
    // had its success, the second gets its failure, then the request gets the same error; the
    // third is never loaded and onComplete is not called.
    entry.onFailure = [multi, ownFailure](const std::string& error) {
        ownFailure(error);
        multi->request.onFailure(error);
    };
    loader.Load(std::move(entry));
}

void AssetsLoader::Load(LoadMultiAssetsRequest request) {
    LoadNext(*this, std::make_shared<MultiLoad>(MultiLoad{std::move(request), 0}));
}

}  // namespace app
