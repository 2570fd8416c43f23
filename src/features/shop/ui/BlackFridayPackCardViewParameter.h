#pragma once

#include <string>
#include <utility>

#include "features/shop/AbsCardViewParameter.h"

namespace config {
struct BundlePackageProductInfo;
}

namespace features {

// Where the seasonal sale's one-product popup was opened from, in the
// shop's analytics.
inline constexpr const char* kShownFromShopBlackFriday = "Shop.BlackFriday";

// The card of one bundle of the seasonal sale: a tap opens the bundle's
// one-product popup, marking the play state so that the main scene, entered
// again after a try-out, reopens the sale on its packages tab.
class BlackFridayPackCardViewParameter final : public AbsCardViewParameter {
public:
    static constexpr const char* kTitleFormatKey = "SHOP_PACK_CARD_TITLE_FORMAT";

    BlackFridayPackCardViewParameter(const config::BundlePackageProductInfo& productInfo, ShopCardServices services)
        : productInfo(productInfo), services(std::move(services)) {}

    // The product's name in the pack card's title format.
    std::string Title() const override;
    std::string Icon() const override;
    void OnClick(platform::engine::SceneObject* o) override;

private:
    const config::BundlePackageProductInfo& productInfo;
    ShopCardServices services;
};

}  // namespace features
