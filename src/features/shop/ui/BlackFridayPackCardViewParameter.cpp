/*
 * Supplies a sale bundle's title and icon to its card and turns a tap into a signal that opens the
 * bundle's popup. It holds the product by reference, so the shop table must outlive it.
 */
#include "features/shop/ui/BlackFridayPackCardViewParameter.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "ui/screens/OpenScreen.h"

namespace features {

std::string BlackFridayPackCardViewParameter::Title() const {
    return av::LocalizedFormat(kTitleFormatKey, av::LocalizationText::GetString(productInfo.name, true));
}

std::string BlackFridayPackCardViewParameter::Icon() const { return productInfo.icon; }

void BlackFridayPackCardViewParameter::OnClick(platform::engine::SceneObject*) {
    // Marked before the popup opens; without a play state the popup still opens.
    if (const auto playState = app::PlayState()) playState->isShopBlackFriday = true;
    // A bundle without categories passes an empty one, as front() must not be called on an empty
    // list.
    const std::string category = productInfo.category.empty() ? std::string() : productInfo.category.front();
    ui::OpenScreen<ShowBundlePackageOneProductPopupSignal>(
        services.signals, ShowBundlePackageInfoParameter{&productInfo, category, kShownFromShopBlackFriday, [] {}, [] {},
                                                         dungeon::ShopTabType::None, {}});
}

}  // namespace features
