#pragma once

#include <cstdint>

#include "config/economy/collection/CosmeticGalleryItemData.h"
#include "config/shop/ShopConfig.h"

namespace config {

// The shop's answer to the gallery: a bundle is on sale when the shop table
// holds it enabled and inside its sale window now.
class ShopBundleCatalog final : public ICosmeticBundleCatalog {
public:
    explicit ShopBundleCatalog(const ShopConfig& shop) : shop_(shop) {}

    bool HasBundleProduct(int32_t bundleProductId) const override {
        return shop_.GetBundlePackageProductInfo(bundleProductId) != nullptr;
    }

private:
    const ShopConfig& shop_;
};

class ConfigManager;

// Builds the gallery's entries for the hero of that group and sub-id from the
// look and shop tables. Without any of the three tables there is nothing to
// build and nothing happens (logged).
void SetupCosmeticGallery(ConfigManager& configs, int32_t groupId, int32_t subId);

}  // namespace config
