#include "features/shop/previews/PackageInfoWidgets.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/IProductInfo.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;

void PackageInfoWidgets::ShowBuyable(const AbsShowPackageInfoParameter& parameter) const {
    const bool buyable = parameter.EnableBuy();
    std::string text = av::LocalizationText::GetString(buyable ? "BTN_PURCHASE" : "PACKAGE_NOT_AVAIALBLE", true);
    if (buyable) std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    parts::SetText(buttonText, text);
    parts::SetShown(lb_available, buyable);
}

void PackageInfoWidgets::ShowInfo(const AbsShowPackageInfoParameter& parameter) const {
    const config::IProductInfo& product = parameter.ProductInfo();
    // The price texts carry their bold and struck-through markup.
    const ShopPriceTexts prices = ShopUtils::GetPriceLocalize(product);
    parts::SetText(lb_price, prices.priceSaleOff);
    parts::SetText(lb_priceBase, prices.priceBase);
    parts::SetText(lb_title, parameter.Title());
    parts::SetText(lb_available, parameter.TextAvailable());
    parts::SetText(lb_sale, fmt::format("-{0}%", product.sale));
    parts::SetShown(wg_sale, product.sale > 0);
    const bool named = parameter.EnableShowIcon();
    parts::SetShown(icon_name_text, named);
    auto* picture = parts::ComponentOf<platform::ui::Sprite>(icon_name_text);
    if (picture == nullptr || !named) return;
    picture->ChangeSprite(parameter.IconName());
    picture->ResizeToHeight(static_cast<float>(parameter.IconHeight()));
    picture->Owner().GetTransform().SetLocalPosition({0.0f, static_cast<float>(parameter.IconPositionY()), 0.0f});
}

void BuyPackageOrTell(AbsShowPackageInfoParameter& parameter, const WorldMapScreenServices& services) {
    if (parameter.EnableBuy())
        parameter.ClickBuy();
    else
        services.Tooltip("BUNDLE_PACKAGE_BUY_NOT_AVAILABLE_ITEM");
}

bool IsDoublePackageValueOn(const WorldMapScreenServices& services) {
    const auto configs = services.Configs();
    const auto doubleValue = configs ? configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
    return DoublePackageValueEventUtilities::IsEnableEvent(doubleValue.get());
}

}  // namespace features
