/*
 * Presents one bundle as a shop card and picks the popup a tap opens. The tap reads the bundle's
 * first category from the shop table, and that category's type decides between a popup for the
 * whole category and one for this bundle alone.
 */
#include "features/shop/BundleCardViewParamater.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/screens/OpenScreen.h"

namespace features {

// The row is kept by reference, not copied, so it must outlive the card.
BundleCardViewParamater::BundleCardViewParamater(const config::BundlePackageProductInfo& productInfo,
                                                 ui::ItemLocationId itemLocationId, dungeon::ShopTabType shopTabType,
                                                 ShopCardServices services)
    : productInfo(productInfo), itemLocationId(itemLocationId), shopTabType(shopTabType), services(std::move(services)) {}

std::string BundleCardViewParamater::Title() const { return av::LocalizationText::GetString(productInfo.name, true); }

std::string BundleCardViewParamater::Icon() const { return productInfo.icon; }

void BundleCardViewParamater::OnClick(platform::engine::SceneObject*) {
    // Has to come before front() below, which is undefined on an empty list.
    if (productInfo.category.empty()) return;
    const auto shop = services.configs ? services.configs->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) return;
    const std::string& category = productInfo.category.front();
    // Every type other than OneProduct takes the category popup, so a new category type lands here
    // too.
    if (shop->GetBundlePackageCategoryInfo(category).GetBundleCategoryType() != config::BundleCategoryType::OneProduct) {
        ui::OpenScreen<ui::ShowBundlePackageThreeProductPopupSignal>(
            services.signals, std::make_shared<ui::DefaultBundlePackageThreeProductParameter>(
                                  shop->GetBundlePackageProductInfosWithCategory(category), category, [] {}, itemLocationId));
        return;
    }
    // The popup is given the row's address, so the row must also stay alive for as long as the
    // popup reads it.
    ui::OpenScreen<ShowBundlePackageOneProductPopupSignal>(
        services.signals,
        ShowBundlePackageInfoParameter{&productInfo, category, kShownFromShopPackTab, [] {}, [] {}, shopTabType, {}});
}

}  // namespace features
