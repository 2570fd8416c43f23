#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "config/enums/ShopEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/win/RewardCell.h"
#include "platform/engine/scene/ObjectHandle.h"

// What the shop's item and offer rows share: the currency icon beside a
// price, the price's text, the name without bold markup, an offer's prices
// and parts, the purchase confirmation.
namespace config {
struct IProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

struct WorldMapScreenServices;

// An offer row's item, its store prices and discount, its purchase button
// and its sold-out mark.
struct OfferRowParts {
    platform::engine::ObjectHandle lb_priceBase, lb_priceSaleOff, lb_sale, btn_purchase, wg_soldOut;
    dungeon::RewardCellParts cell;

    // The template's names of the parts.
    void Link(dungeon::ControlLinks& links, const platform::engine::ComponentFields& fields);
    // The product's prices and discount.
    void ShowPrices(const config::IProductInfo& product) const;
};

struct ShopCurrencyIcon {
    // Empty for a currency without an icon.
    const char* sprite;
    // The spacer before the icon, where a row has one.
    float spacerHeight;
    float iconHeight;
};

ShopCurrencyIcon CurrencyIconOf(config::Currency currency);
// "{1}", or "{0}/{1}" for a video price other than 1: the videos watched of
// the price, thousands separated.
std::string CurrencyPriceText(config::Currency currency, int32_t price, int32_t invest);
// The currency's icon at its height (keeping its aspect) on `sprite`.
void ShowCurrencyIcon(const platform::engine::ObjectHandle& sprite, config::Currency currency);
// Drops every "[b]" and "[/b]" from the label's text.
void RemoveBoldMarkup(const platform::engine::ObjectHandle& label);
// Asks to confirm paying `price` in `currency` for the item named by the
// label's text (its colour too), flying from `icon`: a video item's watch
// texts at price 1, the purchase texts otherwise.
void ConfirmItemPurchase(const WorldMapScreenServices& services, const platform::engine::ObjectHandle& name,
                         int32_t price, config::Currency currency, const platform::engine::ObjectHandle& icon,
                         std::function<void()> confirmed);
// An offer's store prices, sale price first, and its discount ("-N%").
void ShowOfferPrices(const config::IProductInfo& product, const platform::engine::ObjectHandle& salePrice,
                     const platform::engine::ObjectHandle& basePrice, const platform::engine::ObjectHandle& sale);
// Greys the sprites, or takes their grey away.
void SetGrey(std::initializer_list<platform::engine::ObjectHandle> sprites, bool grey);

}  // namespace features
