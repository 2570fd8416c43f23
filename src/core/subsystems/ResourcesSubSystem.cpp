#include "core/subsystems/ResourcesSubSystem.h"

#include "core/Errors.h"

namespace core {

ResourcesSubSystem::ResourcesSubSystem(AssetStoreFactory makeAssets, LoaderFactory makeLoader)
    : makeAssets_(std::move(makeAssets)), makeLoader_(std::move(makeLoader)) {
    if (!makeAssets_) throw NullReferenceError("makeAssets is null");
}

void ResourcesSubSystem::StartUp() {
    assets_ = makeAssets_();
    if (!assets_) throw NullReferenceError("assets is null");
    if (makeLoader_) {
        loader_ = makeLoader_(*assets_);
        if (!loader_) throw NullReferenceError("loader is null");
    }
}

void ResourcesSubSystem::ShutDown() {
    loader_.reset();
    assets_.reset();
}

platform::engine::AssetStore& ResourcesSubSystem::Assets() {
    if (!assets_) throw InvalidOperationError("ResourcesSubSystem is not started");
    return *assets_;
}

std::shared_ptr<const platform::engine::Asset> ResourcesSubSystem::LoadSync(std::string_view path, platform::engine::AssetKind kind) {
    if (loader_) return loader_->LoadSync(path, kind);
    return ResourcesLoader::LoadSync(path, kind);
}

void ResourcesSubSystem::Load(LoadAssetRequest request) {
    if (loader_) {
        loader_->Load(std::move(request));
        return;
    }
    // The store gets its own copy of the path; the request, moved whole, keeps
    // the one its answers report.
    std::string path = request.resourcePath;
    const platform::engine::AssetKind kind = request.kind;
    Assets().LoadAssetAsync(std::move(path), kind, [request = std::move(request)](platform::engine::AssetResult result) {
        if (!result.Ok()) {
            request.onFailure(result.ErrorMessage());
        } else {
            request.onProgress(request.resourcePath, 1.0f);
            request.onSuccess(result.Value());
        }
    });
}

}  // namespace core
