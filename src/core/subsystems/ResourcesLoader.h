#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/AssetStore.h"

namespace core {

// One asynchronous load: the resource path, what to call with the asset,
// and what to call with the error text. A request made without a failure
// callback logs the error with DLog::LogError.
struct LoadAssetRequest {
    using Success = std::function<void(std::shared_ptr<const platform::engine::Asset> asset)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    LoadAssetRequest(std::string resourcePath, Success onSuccess, FailureCallback onFailure = {},
                     platform::engine::AssetKind kind = platform::engine::AssetKind::Template);

    std::string resourcePath;
    Success onSuccess;
    FailureCallback onFailure;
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
        return Assets().Load<T>(path);
    }

    // Later, on the main thread, in request order: the request's success
    // callback with the asset, or its failure callback with the error text.
    virtual void Load(LoadAssetRequest request) = 0;

    // The store the loads go through.
    virtual platform::engine::AssetStore& Assets() = 0;
};

}  // namespace core
