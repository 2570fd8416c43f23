/*
 * Draws one pack card and passes its taps to the parameter object it currently holds. Show with a
 * row and a tab picks the kind of parameter, or hides the card; the other two overloads store the
 * parameter and draw it, one with blank prices and one with a bundle's prices, discount and
 * availability. OnViewAwake must have run first, since it resolves the widgets and fetches the
 * services that Show uses.
 */
#include "features/shop/ui/ShopPackCardView.h"

#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopUtils.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/BundleCardViewParamater.h"
#include "features/shop/NewLevelUpPackageCardViewParameter.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ui/DoubleExpPackageCardViewParameter.h"
#include "features/shop/ui/ShopIconSize.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;

void ShopPackCardView::Link(ShopPackCardView& card, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(card.links, fields,
                     {{"lb_title", &card.lb_title}, {"lb_price", &card.lb_price}, {"lb_priceBase", &card.lb_priceBase},
                      {"lb_available", &card.lb_available}, {"lb_sale", &card.lb_sale}, {"sp_icon", &card.sp_icon},
                      {"go_discount", &card.go_discount}});
}

void ShopPackCardView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The parameter is looked up at tap time, so this one handler serves every parameter a reused
    // card is given; with none, a tap does nothing.
    parts::OnClick(Owner().Handle(), [this] {
        if (shopAbsProductInfo) shopAbsProductInfo->OnClick(&Owner());
    });
}

// Needs shopAbsProductInfo to be set, as it is read unchecked; both callers see to that.
void ShopPackCardView::ShowTitleAndIcon() {
    parts::SetText(lb_title, shopAbsProductInfo->Title());
    auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon);
    if (icon == nullptr) return;
    icon->ChangeSprite(shopAbsProductInfo->Icon());
    icon->MakePixelPerfect();
    // The limits only shrink, width first. With limits of 100 by 80, a 200 by 200 icon becomes 100
    // by 100, then 80 by 80, so the second step cannot break the first.
    if (icon->width > kIconMaxWidth) ResizeIconToWidth(*icon, kIconMaxWidth);
    if (icon->height > kIconMaxHeight) icon->ResizeToHeight(kIconMaxHeight);
    // Comes last so that the parameter's own changes are not overwritten by the sizing above.
    shopAbsProductInfo->OnCustomizeIcon(*icon);
}

void ShopPackCardView::Show(const config::BundlePackageProductInfo& row, dungeon::ShopTabType tab) {
    // A local copy lets the hero lambda capture the services by value and stay usable after this
    // call returns.
    const WorldMapScreenServices screen = services;
    const ShopCardServices cards{screen.binder, screen.Configs(), [screen] { return screen.Hero(); }, {}};
    switch (tab) {
        case dungeon::ShopTabType::Subscription:
            // This parameter goes to the overload taking the abstract type; only a
            // BundleCardViewParamater matches the bundle overload exactly.
            if (row.productId == kDoubleExpRow) return Show(std::make_shared<DoubleExpPackageCardViewParameter>(cards));
            // The subscription logic needs a hero, so without one this row falls through to Hide,
            // as does any other product id.
            if (userdata::MainCharacterData* hero = screen.Hero(); hero && row.productId == kSubscriptionRow)
                return Show(ShopUtils::GetSubscribePackageLogic(*hero, cards)->CardViewParameter());
            // A card with nothing to show would be blank.
            return Hide();
        case dungeon::ShopTabType::Growth:
            // The row plays no part on this tab.
            return Show(std::make_shared<NewLevelUpPackageCardViewParameter>(ui::ItemLocationId::ShopTabHot, cards));
        default:
            if (!config::ShopUtils::IsValidTime(row)) return Hide();
            Show(std::make_shared<BundleCardViewParamater>(row, ui::ItemLocationId::ShopTabPack, tab, cards));
    }
}

void ShopPackCardView::Show(std::shared_ptr<AbsCardViewParameter> parameter) {
    Owner().SetActive(true);
    shopAbsProductInfo = std::move(parameter);
    // A card reused from a bundle keeps none of its prices.
    parts::SetShown(go_discount, false);
    for (const auto& label : {lb_price, lb_priceBase, lb_available}) parts::SetText(label, "");
    if (shopAbsProductInfo) ShowTitleAndIcon();
}

void ShopPackCardView::Show(std::shared_ptr<BundleCardViewParamater> parameter) {
    Owner().SetActive(true);
    // A null parameter leaves the card active with its earlier content and tap action.
    if (!parameter) return;
    const config::BundlePackageProductInfo& row = parameter->ProductInfo();
    // The move hands over only the pointer; the object lives on in shopAbsProductInfo, so the row
    // reference taken above stays usable.
    shopAbsProductInfo = std::move(parameter);
    const ShopPriceTexts prices = ShopUtils::GetPriceLocalize(row);
    // Shown again here because the other overload hides it on a reused card.
    parts::SetShown(go_discount, true);
    if (userdata::MainCharacterData* hero = services.Hero()) {
        // The local keeps its hold on the remote config while the raw pointer is in use; without a
        // binder a null pointer is passed.
        const auto remote = services.binder ? services.binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
        parts::SetText(lb_available, ShopUtils::GetTextAvailable(*hero, row, remote.get(), "\n"));
    }
    parts::SetText(lb_price, prices.priceSaleOff);
    parts::SetText(lb_priceBase, prices.priceBase);
    parts::SetText(lb_sale, fmt::format("-{0}%", row.sale));
    ShowTitleAndIcon();
}

void ShopPackCardView::Hide() { Owner().SetActive(false); }

}  // namespace features
