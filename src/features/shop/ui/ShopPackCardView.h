#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/shop/ui/AbsShopContainer.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
struct BundlePackageProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

class AbsCardViewParameter;
class BundleCardViewParamater;

// A package card of the shop's tabs: the title and icon its parameter
// gives, with a bundle's prices, purchase count and discount; a tap does
// what the parameter says.
class ShopPackCardView final : public AbsShopCardView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopPackCardView";
    static constexpr float kIconMaxWidth = 270.0f;
    static constexpr float kIconMaxHeight = 200.0f;
    // The subscription tab's rows by product id.
    static constexpr int32_t kSubscriptionRow = 1;
    static constexpr int32_t kDoubleExpRow = 2;

    platform::engine::ObjectHandle lb_title, lb_price, lb_priceBase, lb_available, lb_sale, sp_icon, go_discount;
    dungeon::ControlLinks links;
    std::shared_ptr<AbsCardViewParameter> shopAbsProductInfo;

    // The row of a package tab: the subscription tab's first row is the
    // subscription's card, its second the double-experience packages' (any
    // other row hides the card); the growth tab's rows are the
    // level-up packages' card; on the other tabs the bundle with its
    // prices, hidden outside its sale window.
    void Show(const config::BundlePackageProductInfo& row, dungeon::ShopTabType tab);
    // The title and icon only, without prices or discount.
    void Show(std::shared_ptr<AbsCardViewParameter> parameter);
    // With the bundle's prices, purchase count and discount.
    void Show(std::shared_ptr<BundleCardViewParamater> parameter);
    void Hide();

    static void Link(ShopPackCardView& card, const platform::engine::ComponentFields& fields);

private:
    void OnViewAwake() override;
    void ShowTitleAndIcon();

    WorldMapScreenServices services;
};

}  // namespace features
