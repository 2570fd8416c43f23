#include "core/subsystems/ResourcesLoader.h"

#include <fmt/format.h>

#include "core/DLog.h"

namespace core {

LoadAssetRequest::LoadAssetRequest(std::string resourcePath, Success onSuccess, FailureCallback onFailure,
                                   platform::engine::AssetKind kind)
    : resourcePath(std::move(resourcePath)), onSuccess(std::move(onSuccess)), onFailure(std::move(onFailure)), kind(kind) {
    if (!this->onFailure) {
        this->onFailure = [path = this->resourcePath](const std::string& error) {
            DLog::LogError(fmt::format("Failed to load asset '{0}': {1}", path, error));
        };
    }
}

}  // namespace core
