/*
 * Fills and wires the widgets that package popups have in common. Link ties the handles to a
 * popup's fields, OnButtons sets the click actions, and ShowInfo and ShowBuyable paint the package
 * described by an AbsShowPackageInfoParameter. The struct keeps no package itself, so a popup has
 * to call the two Show methods again whenever the package or its availability changes.
 */
#include "features/shop/previews/PackageInfoWidgets.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/IProductInfo.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;

void PackageInfoWidgets::Link(dungeon::ControlLinks& links, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(links, fields,
                     {{"lb_title", &lb_title},
                      {"lb_price", &lb_price},
                      {"lb_priceBase", &lb_priceBase},
                      {"lb_available", &lb_available},
                      {"lb_sale", &lb_sale},
                      {"wg_sale", &wg_sale},
                      {"icon_name_text", &icon_name_text},
                      {"buttonText", &buttonText},
                      {"btn_purchase", &btn_purchase},
                      {"btn_close", &btn_close},
                      {"btn_previous", &btn_previous},
                      {"btn_next", &btn_next},
                      {"wg_x2", &wg_x2}});
}

void PackageInfoWidgets::OnButtons(std::function<void()> close, std::function<void()> buy,
                                   std::function<AbsShowPackageInfoParameter*()> shown) const {
    parts::OnClick(btn_close, std::move(close));
    parts::OnClick(btn_purchase, std::move(buy));
    // The parameter is asked for at each click rather than once here, so browsing acts on the
    // package shown at that moment; null makes the click do nothing. Each lambda keeps its own
    // copy of the getter.
    parts::OnClick(btn_next, [shown] {
        if (AbsShowPackageInfoParameter* parameter = shown()) parameter->ClickNext();
    });
    parts::OnClick(btn_previous, [shown] {
        if (AbsShowPackageInfoParameter* parameter = shown()) parameter->ClickPrevious();
    });
}

void PackageInfoWidgets::ShowBuyable(const AbsShowPackageInfoParameter& parameter) const {
    const bool buyable = parameter.EnableBuy();
    std::string text = av::LocalizationText::GetString(buyable ? "BTN_PURCHASE" : "PACKAGE_NOT_AVAIALBLE", true);
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed. The conversion goes byte by byte, and
    // the unavailable text keeps its own case.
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
    // A sale of 30 gives "-30%". A sale of 0 still writes "-0%", but the badge is then hidden by
    // the next line.
    parts::SetText(lb_sale, fmt::format("-{0}%", product.sale));
    parts::SetShown(wg_sale, product.sale > 0);
    const bool named = parameter.EnableShowIcon();
    parts::SetShown(icon_name_text, named);
    auto* picture = parts::ComponentOf<platform::ui::Sprite>(icon_name_text);
    // With no picture to show, the sprite keeps its last name, size and place; the object was
    // hidden just above.
    if (picture == nullptr || !named) return;
    picture->ChangeSprite(parameter.IconName());
    picture->ResizeToHeight(static_cast<float>(parameter.IconHeight()));
    // The whole local position is replaced, so x and z go to 0 whatever the template had; only y
    // comes from the parameter.
    picture->Owner().GetTransform().SetLocalPosition({0.0f, static_cast<float>(parameter.IconPositionY()), 0.0f});
}

// ShowBuyable changes texts only and leaves the button clickable, so availability is asked again
// here at the moment of the click.
void BuyPackageOrTell(AbsShowPackageInfoParameter& parameter, const WorldMapScreenServices& services) {
    if (parameter.EnableBuy())
        parameter.ClickBuy();
    else
        services.Tooltip("BUNDLE_PACKAGE_BUY_NOT_AVAILABLE_ITEM");
}

bool IsDoublePackageValueOn(const WorldMapScreenServices& services) {
    const auto configs = services.Configs();
    // Without a config manager or the event's table the utility receives a null pointer, and the
    // answer is left to it.
    const auto doubleValue = configs ? configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
    return DoublePackageValueEventUtilities::IsEnableEvent(doubleValue.get());
}

}  // namespace features
