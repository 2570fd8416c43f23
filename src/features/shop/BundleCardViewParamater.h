#pragma once

#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/AbsCardViewParameter.h"
#include "ui/views/ItemLocationId.h"

namespace config {
struct BundlePackageProductInfo;
}

namespace features {

// The card of one bundle: a tap opens the bundle's package popup, the
// three-product popup of its first category when that category shows three,
// else the one-product popup of the bundle itself.
class BundleCardViewParamater final : public AbsCardViewParameter {
public:
    BundleCardViewParamater(const config::BundlePackageProductInfo& productInfo, ui::ItemLocationId itemLocationId,
                            dungeon::ShopTabType shopTabType, ShopCardServices services);

    const config::BundlePackageProductInfo& ProductInfo() const { return productInfo; }

    // The product's name.
    std::string Title() const override;
    std::string Icon() const override;
    // A bundle in no category opens nothing.
    void OnClick(platform::engine::SceneObject* o) override;

private:
    const config::BundlePackageProductInfo& productInfo;
    ui::ItemLocationId itemLocationId;
    dungeon::ShopTabType shopTabType;
    ShopCardServices services;
};

}  // namespace features
