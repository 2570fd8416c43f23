/*
 * Fills in the callbacks of a load request and supplies the default synchronous load. Every empty
 * callback is replaced by a working one, so whoever answers a request can call all three without
 * testing them.
 */
#include "core/subsystems/ResourcesLoader.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace core {
namespace {

// Captures the path by copy, so the callback still names it after the request has been moved
// elsewhere.
LoadAssetRequest::FailureCallback LoggingFailure(const std::string& path) {
    return [path](const std::string& error) { DLog::LogError(fmt::format("Failed to load asset '{0}': {1}", path, error)); };
}

}  // namespace

LoadAssetRequest::LoadAssetRequest(std::string resourcePath, Success onSuccess, FailureCallback onFailure,
                                   platform::engine::AssetKind kind)
    : resourcePath(std::move(resourcePath)), onSuccess(std::move(onSuccess)), onFailure(std::move(onFailure)), kind(kind) {
    // The parameters share the members' names and have been moved from by now, hence `this->` for
    // the tests and for the path below.
    if (!this->onSuccess) this->onSuccess = [](std::shared_ptr<const platform::engine::Asset>) {};
    if (!this->onFailure) this->onFailure = LoggingFailure(this->resourcePath);
    onProgress = [](const std::string&, float) {};
}

LoadAssetRequest& LoadAssetRequest::AddAssetSuccessDelegate(Success callback) {
    onSuccess = callback ? std::move(callback) : Success([](std::shared_ptr<const platform::engine::Asset>) {});
    return *this;
}

LoadAssetRequest& LoadAssetRequest::AddAssetFailureDelegate(FailureCallback callback) {
    // The default logs the path as it stands at this call; a later change to resourcePath does not
    // reach it.
    onFailure = callback ? std::move(callback) : LoggingFailure(resourcePath);
    return *this;
}

LoadAssetRequest& LoadAssetRequest::AddAssetProgressDelegate(Progress callback) {
    onProgress = callback ? std::move(callback) : Progress([](const std::string&, float) {});
    return *this;
}

std::shared_ptr<const platform::engine::Asset> ResourcesLoader::LoadSync(std::string_view path, platform::engine::AssetKind kind) {
    platform::engine::AssetResult result = Assets().LoadAsset(path, kind);
    if (!result.Ok()) {
        DLog::LogError(result.ErrorMessage());
        return nullptr;
    }
    const std::shared_ptr<const platform::engine::Asset>& asset = result.Value();
    // A successful result with no asset or one of another kind gives null without a log line.
    // Load<T> casts statically, so it relies on this kind check.
    return asset && asset->Kind() == kind ? asset : nullptr;
}

}  // namespace core
