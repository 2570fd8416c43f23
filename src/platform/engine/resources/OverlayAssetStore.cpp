#include "platform/engine/resources/OverlayAssetStore.h"

#include <utility>

namespace platform::engine {

OverlayAssetStore::OverlayAssetStore(std::unique_ptr<AssetStore> overlay, std::unique_ptr<AssetStore> base)
    : overlay_(std::move(overlay)), base_(std::move(base)) {}

AssetStore& OverlayAssetStore::Holder(std::string_view path, AssetKind kind) {
    // A refused path or a malformed overlay file is the overlay's answer.
    const AssetResult inOverlay = overlay_->LoadAsset(path, kind);
    return !inOverlay.Ok() || inOverlay.Value() ? *overlay_ : *base_;
}

AssetResult OverlayAssetStore::LoadAsset(std::string_view path, AssetKind kind) {
    return Holder(path, kind).LoadAsset(path, kind);
}

void OverlayAssetStore::LoadAssetAsync(std::string path, AssetKind kind, AssetCallback onDone) {
    AssetStore& holder = Holder(path, kind);
    holder.LoadAssetAsync(std::move(path), kind, std::move(onDone));
}

void OverlayAssetStore::ReleaseUnused() {
    overlay_->ReleaseUnused();
    base_->ReleaseUnused();
}

}  // namespace platform::engine
