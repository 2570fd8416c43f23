#include "core/subsystems/ResourcesSubSystem.h"

#include "core/Errors.h"

namespace core {

ResourcesSubSystem::ResourcesSubSystem(AssetStoreFactory makeAssets) : makeAssets_(std::move(makeAssets)) {
    if (!makeAssets_) throw NullReferenceError("makeAssets is null");
}

void ResourcesSubSystem::StartUp() {
    assets_ = makeAssets_();
    if (!assets_) throw NullReferenceError("assets is null");
}

void ResourcesSubSystem::ShutDown() {
    assets_.reset();
}

platform::engine::AssetStore& ResourcesSubSystem::Assets() {
    if (!assets_) throw InvalidOperationError("ResourcesSubSystem is not started");
    return *assets_;
}

void ResourcesSubSystem::Load(LoadAssetRequest request) {
    auto onSuccess = std::move(request.onSuccess);
    auto onFailure = std::move(request.onFailure);
    Assets().LoadAssetAsync(request.resourcePath, request.kind,
                            [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](platform::engine::AssetResult result) {
                                if (!result.Ok()) {
                                    onFailure(result.ErrorMessage());
                                } else if (onSuccess) {
                                    onSuccess(result.Value());
                                }
                            });
}

}  // namespace core
