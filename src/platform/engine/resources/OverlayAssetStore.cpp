/*
 * Each load first asks the overlay whether it has an answer, then goes in full to the store
 * chosen, so a path the overlay holds is loaded from it twice.
 */
#include "platform/engine/resources/OverlayAssetStore.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/TextCase.h"

namespace platform::engine {

OverlayAssetStore::OverlayAssetStore(std::unique_ptr<AssetStore> overlay, std::unique_ptr<AssetStore> base)
    : overlay_(std::move(overlay)), base_(std::move(base)) {}

AssetStore& OverlayAssetStore::Holder(std::string_view path, AssetKind kind) {
    // A refused path or a malformed overlay file is the overlay's answer.
    const AssetResult inOverlay = overlay_->LoadAsset(path, kind);
    // Only a successful null falls through to the base; Ok is tested first so that a failure's
    // value is not read.
    return !inOverlay.Ok() || inOverlay.Value() ? *overlay_ : *base_;
}

AssetResult OverlayAssetStore::LoadAsset(std::string_view path, AssetKind kind) {
    return Holder(path, kind).LoadAsset(path, kind);
}

void OverlayAssetStore::LoadAssetAsync(std::string_view path, AssetKind kind, AssetCallback onDone) {
    // The choice is made by a synchronous load right here; only the answer is left to the chosen
    // store's timing.
    Holder(path, kind).LoadAssetAsync(path, kind, std::move(onDone));
}

void OverlayAssetStore::ReleaseUnused() {
    overlay_->ReleaseUnused();
    base_->ReleaseUnused();
}

std::vector<std::string> OverlayAssetStore::TemplatePaths() const {
    std::vector<std::string> paths = overlay_->TemplatePaths();
    std::set<std::string> held;
    for (const std::string& path : paths) held.insert(LowerCaseText(path));
    for (std::string& path : base_->TemplatePaths()) {
        // With "Fx/Hit" in the overlay, the base's "fx/hit" is dropped.
        if (!held.contains(LowerCaseText(path))) paths.push_back(std::move(path));
    }
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
        return std::filesystem::path(a) < std::filesystem::path(b);
    });
    return paths;
}

}  // namespace platform::engine
