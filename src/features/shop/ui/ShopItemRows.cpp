/*
 * Holds the drawing and confirmation steps shared by the shop's rows, working on widget handles
 * the rows pass in and keeping no state between calls. The currency decides the icon, the price
 * text and the wording of the confirmation, with video points treated apart from the others. Offer
 * rows instead take localized price texts from ShopUtils.
 */
#include "features/shop/ui/ShopItemRows.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/shop/IProductInfo.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopUtils.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/utils/TextUtils.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;

void OfferRowParts::Link(dungeon::ControlLinks& links, const platform::engine::ComponentFields& fields) {
    // Most field names match their members, but sp_quality fills the cell's sp_rarity.
    dungeon::LinkAll(links, fields,
                     {{"lb_priceBase", &lb_priceBase}, {"lb_priceSaleOff", &lb_priceSaleOff}, {"lb_sale", &lb_sale},
                      {"btn_purchase", &btn_purchase}, {"wg_soldOut", &wg_soldOut}, {"sp_icon", &cell.sp_icon},
                      {"sp_quality", &cell.sp_rarity}, {"lb_name", &cell.lb_name}, {"lb_quantity", &cell.lb_quantity}});
}

void OfferRowParts::ShowPrices(const config::IProductInfo& product) const {
    ShowOfferPrices(product, lb_priceSaleOff, lb_priceBase, lb_sale);
}

ShopCurrencyIcon CurrencyIconOf(config::Currency currency) {
    switch (currency) {
        case config::Currency::VideoPoint: return {"icon_videoPoint", 20.0f, 30.0f};
        case config::Currency::Soul: return {"icon_resources_soul", 37.0f, 40.0f};
        case config::Currency::Crystal: return {"icon_resources_crystal", 30.0f, 40.0f};
        // Other currencies get an empty sprite name and no spacer, yet keep an icon height of 40.
        default: return {"", 0.0f, 40.0f};
    }
}

std::string CurrencyPriceText(config::Currency currency, int32_t price, int32_t invest) {
    const std::string shown = helpers::Utils::NumberQuantityFormat(price);
    // A video price of 5 with 2 watched gives "2/5", while a video price of 1 gives just "1".
    // Other currencies ignore invest.
    return currency == config::Currency::VideoPoint && price != 1 ? fmt::format("{0}/{1}", invest, shown) : shown;
}

void ShowCurrencyIcon(const platform::engine::ObjectHandle& sprite, config::Currency currency) {
    const ShopCurrencyIcon icon = CurrencyIconOf(currency);
    parts::SetSprite(sprite, icon.sprite);
    // The resize follows the sprite change because the width is worked out from the new picture's
    // aspect.
    if (auto* shown = parts::ComponentOf<platform::ui::Sprite>(sprite)) shown->ResizeToHeight(icon.iconHeight);
}

void RemoveBoldMarkup(const platform::engine::ObjectHandle& label) {
    // Works on a copy and writes it back once: "[b]Sword[/b]" becomes "Sword". Each search
    // restarts at the beginning, and the loop ends because every pass shortens the text.
    std::string name = parts::TextOf(label);
    for (const std::string_view markup : {std::string_view("[b]"), std::string_view("[/b]")})
        for (auto at = name.find(markup); at != std::string::npos; at = name.find(markup)) name.erase(at, markup.size());
    parts::SetText(label, name);
}

void ConfirmItemPurchase(const WorldMapScreenServices& services, const platform::engine::ObjectHandle& name,
                         int32_t price, config::Currency currency, const platform::engine::ObjectHandle& icon,
                         std::function<void()> confirmed) {
    // One confirmation covers one watch, so a video item priced 5 still asks for 1; the other
    // currencies ask for the full price.
    const bool video = currency == config::Currency::VideoPoint;
    ShowShopPurchaseConfirmPopupParameter parameter(
        parts::TextOf(name), video ? 1 : price, currency, icon,
        av::LocalizationText::GetString(video ? "SHOP_PURCHASE_VOD_CONFIRM_DESC" : "SHOP_PURCHASE_CONFIRM_DESC", true),
        av::LocalizationText::GetString(video ? "BTN_WATCH" : "BTN_PURCHASE", true));
    // The callback travels with the signal and is not called here, so whatever it captures must
    // still be valid when the popup is confirmed.
    services.Dispatch<ShowShopPurchaseConfirmPopupSignal>(std::move(parameter), std::move(confirmed));
}

void ShowOfferPrices(const config::IProductInfo& product, const platform::engine::ObjectHandle& salePrice,
                     const platform::engine::ObjectHandle& basePrice, const platform::engine::ObjectHandle& sale) {
    // The price texts carry their own bold and strike-through markup.
    const ShopPriceTexts prices = ShopUtils::GetPriceLocalize(product);
    parts::SetText(salePrice, prices.priceSaleOff);
    parts::SetText(basePrice, prices.priceBase);
    // The discount is printed as stored, so a sale of 30 reads "-30%"; it is not worked out from
    // the two prices.
    parts::SetText(sale, fmt::format("-{0}%", product.sale));
}

void SetGrey(std::initializer_list<platform::engine::ObjectHandle> sprites, bool grey) {
    // Handles without a sprite component are skipped, so a row may pass parts its template lacks.
    for (const auto& part : sprites)
        if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(part)) sprite->grey = grey;
}

}  // namespace features
