#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"

namespace core {

// One asynchronous load: the resource path, what to call with the asset,
// with the error text, and with the progress (path, 0..1) on the way. A
// request made without a failure callback logs "Failed to load asset '{0}'"
// with the error; success and progress do nothing unless given.
struct LoadAssetRequest {
    using Success = std::function<void(std::shared_ptr<const platform::engine::Asset> asset)>;
    using FailureCallback = std::function<void(const std::string& error)>;
    using Progress = std::function<void(const std::string& resourcePath, float progress)>;

    LoadAssetRequest(std::string resourcePath, Success onSuccess, FailureCallback onFailure = {},
                     platform::engine::AssetKind kind = platform::engine::AssetKind::Template);

    // Each replaces its callback (an empty one restores the default) and
    // answers the request, so calls can be chained.
    LoadAssetRequest& AddAssetSuccessDelegate(Success callback);
    LoadAssetRequest& AddAssetFailureDelegate(FailureCallback callback);
    LoadAssetRequest& AddAssetProgressDelegate(Progress callback);

    std::string resourcePath;
    Success onSuccess;
    FailureCallback onFailure;
    Progress onProgress;
    platform::engine::AssetKind kind;
};

// Loads the game's assets by resource path.
class ResourcesLoader {
public:
    virtual ~ResourcesLoader() = default;

    // At once: the asset of type T (a SceneTemplate, a TextAsset), or null
    // when there is none; a malformed one is logged and gives null.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadSync(path, T::kKind));
    }

    // Later, on the main thread, in request order: the request's success
    // callback with the asset, or its failure callback with the error text.
    virtual void Load(LoadAssetRequest request) = 0;

    // The store the loads go through.
    virtual platform::engine::AssetStore& Assets() = 0;

    // The synchronous load behind Load<T>: an asset of exactly that kind, or
    // null (a failure is logged). By default straight from the store.
    virtual std::shared_ptr<const platform::engine::Asset> LoadSync(std::string_view path, platform::engine::AssetKind kind);
};

}  // namespace core
