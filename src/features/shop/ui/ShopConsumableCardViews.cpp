/*
 * Fills the consumable tabs and turns a tap on a card into a purchase signal. A container collects
 * row pointers from the shop table in OnAwake, and OnShow pairs them with its cards by position. A
 * card's Show keeps its typed row for DispatchBuy, then ShowRow draws it and keeps it again as the
 * base type for the confirmation. A tap runs the virtual Buy, which opens the popup that calls
 * DispatchBuy back; the crystal card dispatches at once. Cards and containers hold bare pointers,
 * so the table's rows must outlive them.
 */
#include "features/shop/ui/ShopConsumableCardViews.h"

#include <exception>

#include <fmt/format.h>

#include "av/localization/LocalizedFormat.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/BasicShopPurchases.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using helpers::Utils::NumberQuantityFormat;

// The cast drops any fraction, so a price of 99.9 reads 99 both on the label and in the
// confirmation.
int32_t Price(const config::IProductInfo& row) { return static_cast<int32_t>(row.price); }

// Card i shows row i; the cards past the rows are hidden.
template <class Card, class Row>
void ShowRows(const std::vector<AbsShopCardView*>& cards, const std::vector<const Row*>& rows) {
    // With 5 cards and 3 rows, cards 0 to 2 are shown and cards 3 and 4 hidden; rows beyond the
    // last card are not drawn.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The cast is unchecked, so Card must be the real type of the cards; the container gives
        // Card's own template path in CardViewPath for that.
        auto& card = static_cast<Card&>(*cards[i]);
        if (i < rows.size())
            card.Show(0, *rows[i]);
        else
            card.Hide();
    }
}

// The rows of each consumable tab.
template <class Row>
const std::vector<const Row*>& ConsumableRowsOf(const config::ShopConfig& shop);
// The general template has no body, so a new row type needs its own specialization, placed before
// the instantiations at the end.
template <>
const std::vector<const config::ShopCrystalProductInfo*>& ConsumableRowsOf(const config::ShopConfig& shop) {
    return shop.GetListShopCrystalProductInfos();
}
template <>
const std::vector<const config::ShopSoulProductInfo*>& ConsumableRowsOf(const config::ShopConfig& shop) {
    return shop.GetListShopSoulProductInfos();
}
template <>
const std::vector<const config::ShopStaminaProductInfo*>& ConsumableRowsOf(const config::ShopConfig& shop) {
    return shop.GetListShopStaminaProductInfos();
}
template <>
const std::vector<const config::ShopSpecialProductInfo*>& ConsumableRowsOf(const config::ShopConfig& shop) {
    return shop.GetListShopSpecialProductInfos();
}

}  // namespace

void ShopConsumableCardView::Link(ShopConsumableCardView& card, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(card.links, fields,
                     {{"lb_name", &card.lb_name}, {"lb_cost", &card.lb_cost}, {"lb_bonus", &card.lb_bonus},
                      {"sp_icon", &card.sp_icon}, {"btn_purchase", &card.btn_purchase}});
}

void ShopConsumableCardView::OnViewAwake() {
    // Resolving comes first because the click handlers below need btn_purchase to point at its
    // object.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Both handlers call the virtual Buy, so a card that overrides it changes the tap on the card
    // and on the button alike.
    parts::OnClick(Owner().Handle(), [this] { Buy(); });
    parts::OnClick(btn_purchase, [this] { Buy(); });
}

void ShopConsumableCardView::ShowRow(const config::IProductInfo& row, const std::string& name, int32_t bonus) {
    Owner().SetActive(true);
    // Only the address is kept, for Buy to read at tap time.
    shown = &row;
    shownBonus = bonus;
    parts::SetText(lb_name, name);
    parts::SetText(lb_cost, CostText(row));
    // A missing sprite component skips the icon alone. The picture is changed before the size is
    // set, as the size comes from the new picture.
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) {
        icon->ChangeSprite(row.icon);
        icon->MakePixelPerfect();
    }
    parts::SetText(lb_bonus, fmt::format("(+{0})", bonus));
    // The label's text is set even for a bonus of 0, but hiding it keeps "(+0)" off the card.
    parts::SetShown(lb_bonus, bonus > 0);
}

std::string ShopConsumableCardView::CostText(const config::IProductInfo& row) const {
    return "[b]" + NumberQuantityFormat(Price(row));
}

void ShopConsumableCardView::Hide() { Owner().SetActive(false); }

void ShopConsumableCardView::Buy() {
    // A card tapped before its first ShowRow has no row and does nothing.
    if (shown == nullptr) return;
    std::string title = Title();
    // A bonus of 20 adds " (+20)" to the subclass's title; below 1 the title stays bare.
    if (shownBonus >= 1) title += fmt::format(" (+{0})", shownBonus);
    // The confirmation always shows crystals, whatever the row is paid in.
    services.Dispatch<ShowShopPurchaseConfirmPopupSignal>(
        ShowShopPurchaseConfirmPopupParameter(std::move(title), Price(*shown), config::Currency::Crystal, sp_icon),
        [this] { DispatchBuy(); });
}

void ShopCrystalCardView::Show(int32_t, const config::ShopCrystalProductInfo& row) {
    productInfo = &row;
    ShowRow(row, NumberQuantityFormat(row.crystal), row.bonus);
}

// Replaces the in-game price with the localized sale price text; ShowRow picks it up through the
// virtual call.
std::string ShopCrystalCardView::CostText(const config::IProductInfo& row) const {
    return ShopUtils::GetPriceLocalize(row).priceSaleOff;
}

// Skips the base's popup, so the empty Title is not used for a purchase.
void ShopCrystalCardView::Buy() {
    if (productInfo != nullptr) DispatchBuy();
}

void ShopCrystalCardView::DispatchBuy() { services.Dispatch<BuyCrystalSignal>(productInfo); }

void ShopSoulCardView::Show(int32_t, const config::ShopSoulProductInfo& row) {
    productInfo = &row;
    ShowRow(row, NumberQuantityFormat(row.soul), row.bonus);
}

std::string ShopSoulCardView::Title() const {
    return productInfo ? av::LocalizedFormat("SHOP_SOUL_CARD_TITLE_FORMAT", productInfo->soul) : std::string();
}

void ShopSoulCardView::DispatchBuy() { services.Dispatch<BuySoulSignal>(productInfo); }

void ShopStaminaCardView::Show(int32_t, const config::ShopStaminaProductInfo& row) {
    productInfo = &row;
    ShowRow(row, NumberQuantityFormat(row.stamina), row.bonus);
}

std::string ShopStaminaCardView::Title() const {
    return productInfo ? av::LocalizedFormat("SHOP_STAMINA_CARD_TITLE_FORMAT", NumberQuantityFormat(productInfo->stamina))
                       : std::string();
}

void ShopStaminaCardView::DispatchBuy() { services.Dispatch<BuyStaminaSignal>(productInfo); }

std::string ShopSpecialCardView::GetTitle(const config::ShopSpecialProductInfo& row) {
    // The fallback key is set before the try, so it serves both an unlisted kind and a kind whose
    // lookup throws; the row then still gets a title.
    const char* key = "SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT";
    try {
        switch (row.GetBoostItemType()) {
            case userdata::BoostItemType::HpPotion: key = "SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT"; break;
            case userdata::BoostItemType::BonusExpGainTicket: key = "SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT"; break;
            case userdata::BoostItemType::AutoTicket: key = "SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT"; break;
            default: break;
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Booster {0}: {1}", row.productId, failure.what()));
    }
    return av::LocalizedFormat(key, NumberQuantityFormat(row.quantity));
}

void ShopSpecialCardView::Show(int32_t, const config::ShopSpecialProductInfo& row) {
    productInfo = &row;
    // The full title stands where the other cards show a bare amount, and Title builds the same
    // text for the confirmation.
    ShowRow(row, GetTitle(row), row.bonus);
}

void ShopSpecialCardView::DispatchBuy() { services.Dispatch<BuySpecialItemSignal>(productInfo); }

template <class Card, class Row>
void ShopConsumableContainer<Card, Row>::OnAwake() {
    // Without a shop config the list stays empty, so NumOfRowInstantiate asks for 0 cards.
    if (const auto shop = GetShopConfig()) rows = ConsumableRowsOf<Row>(*shop);
}

template <class Card, class Row>
void ShopConsumableContainer<Card, Row>::OnShow() {
    ShowRows<Card>(CardViews, rows);
}

// The member bodies live in this source file, so each container used elsewhere must be
// instantiated here or it will not link.
template class ShopConsumableContainer<ShopCrystalCardView, config::ShopCrystalProductInfo>;
template class ShopConsumableContainer<ShopSoulCardView, config::ShopSoulProductInfo>;
template class ShopConsumableContainer<ShopStaminaCardView, config::ShopStaminaProductInfo>;
template class ShopConsumableContainer<ShopSpecialCardView, config::ShopSpecialProductInfo>;

}  // namespace features
