#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/AssetStore.h"

namespace platform::engine {

// The content of an overlay before the content beneath it: a path the
// overlay holds is answered by the overlay (a malformed file there too),
// any other by the base, so a folder of a few changed files stands in for a
// whole content folder.
class OverlayAssetStore final : public AssetStore {
public:
    OverlayAssetStore(std::unique_ptr<AssetStore> overlay, std::unique_ptr<AssetStore> base);

    AssetResult LoadAsset(std::string_view path, AssetKind kind) override;
    void LoadAssetAsync(std::string_view path, AssetKind kind, AssetCallback onDone) override;
    void ReleaseUnused() override;
    // The templates of both; a path both hold is the overlay's.
    std::vector<std::string> TemplatePaths() const override;

private:
    // The store that answers the path.
    AssetStore& Holder(std::string_view path, AssetKind kind);

    std::unique_ptr<AssetStore> overlay_;
    std::unique_ptr<AssetStore> base_;
};

}  // namespace platform::engine
