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

}  // namespace config
