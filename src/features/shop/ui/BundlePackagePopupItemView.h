#pragma once

#include <string>

#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/inject/View.h"

namespace config {
struct BundlePackageProductInfo;
}

namespace features {

class BasePackView;

// One bundle of the three-product package popup, built on a row of the
// shared package-row template (MapClassValue): its prices, rewards and purchase count, the
// doubled-value badge while that event runs, and the buy button.
class BundlePackagePopupItemView final : public platform::inject::View {
public:
    static constexpr float kIconWidth = 286.0f;
    static constexpr const char* kPurchaseLimitedKey = "PURCHASE_LIMITED";

    // The row's widgets; null on an object without them.
    BasePackView* Pack() const { return pack; }
    const config::BundlePackageProductInfo* ProductInfo() const { return productInfo; }

    void Show(const config::BundlePackageProductInfo& product);
    void Hide();
    // A bundle bought up to its limit says so; any other is bought.
    void Buy();

    // The bundle's rewards, one line per item.
    std::string RewardDescription() const;

private:
    void OnViewAwake() override;

    BasePackView* pack = nullptr;
    const config::BundlePackageProductInfo* productInfo = nullptr;
    WorldMapScreenServices services;
};

}  // namespace features
