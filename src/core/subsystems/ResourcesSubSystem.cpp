/*
 * Makes the asset store, and perhaps a loader, at start-up and routes each load to one of them.
 * With a loader, requests are passed on whole. Without one, an asynchronous request waits in a
 * reused record while the store works, and Answer takes it out by index and ticket to call its
 * callbacks.
 */
#include "core/subsystems/ResourcesSubSystem.h"

#include "core/Errors.h"
#include "platform/memory/ThreadSpares.h"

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
    // The loader goes first: it was made with a reference to the store.
    loader_.reset();
    assets_.reset();
    // The store that would have answered them is gone.
    held_.Clear();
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
    // Fetched before a record is taken, so the exception thrown when not started leaves no record
    // in use.
    platform::engine::AssetStore& assets = Assets();
    const uint32_t record = held_.Take();
    HeldRequest& held = held_[record];
    held.request.emplace(std::move(request));
    // Each use of a record raises its ticket: if a record's first request had ticket 1 and its
    // next has 2, a late answer carrying 1 is ignored by Answer.
    const uint32_t ticket = ++held.ticket;
    assets.LoadAssetAsync(held.request->resourcePath, held.request->kind,
                          [this, record, ticket](platform::engine::AssetResult result) {
                              Answer(record, ticket, std::move(result));
                          });
}

void ResourcesSubSystem::Answer(uint32_t record, uint32_t ticket, platform::engine::AssetResult result) {
    HeldRequest* held = held_.Find(record);
    // Drops an answer whose record is not found, has moved on to another ticket, or has already
    // been emptied.
    if (!held || held->ticket != ticket || !held->request) return;
    // Taken out first: the callbacks may load again.
    LoadAssetRequest request = std::move(*held->request);
    // Moving from the optional's value leaves the optional engaged, so it is emptied explicitly
    // before the record goes back for reuse.
    held->request.reset();
    held_.Give(record);
    if (!result.Ok()) {
        request.onFailure(result.ErrorMessage());
    } else {
        // Progress is reported once, as 1, just before success; a failed load reports none.
        request.onProgress(request.resourcePath, 1.0f);
        request.onSuccess(result.Value());
    }
    // Effects are loaded at every hit: the path's room serves a later one's.
    platform::memory::GiveBackText(request.resourcePath);
}

}  // namespace core
