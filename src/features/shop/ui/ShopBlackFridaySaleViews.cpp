/*
 * Draws the rows of the seasonal sale, single items and packages, and turns their taps into
 * purchase signals. Show looks up the product id in the sale table, hides the row when the table
 * or the product is missing, and otherwise fills the reward cell, the price and the sold-out mark.
 * Each view keeps the data of its last Show, because the tap handlers read it later. An item goes
 * through a confirmation before its signal is sent, while a package sends it directly; both use
 * the same signal with the product id.
 */
#include "features/shop/ui/ShopBlackFridaySaleViews.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/economy/pets/PetVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ItemSprites.h"
#include "features/companions/PetGenerationPort.h"
#include "features/shop/ShopBlackFridaySale.h"
#include "features/shop/ui/ShopItemRows.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

constexpr platform::engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Null when there is no config manager, which the callers treat like a missing table.
std::shared_ptr<const config::ShopBlackFridayConfig> SaleTableOf(const WorldMapScreenServices& services) {
    const auto configs = services.Configs();
    return configs ? configs->GetConfig<config::ShopBlackFridayConfig>() : nullptr;
}

// The name plain white, whatever the last item drew it in.
void WhitenName(const platform::engine::ObjectHandle& name) {
    // The gradient is a setting apart from the text colour, so both have to be reset.
    if (auto* label = parts::ComponentOf<platform::ui::Label>(name)) label->gradientBottom.reset();
    parts::SetTextColor(name, kWhite);
}

void LogMissingProduct(const char* row, int32_t productId) {
    core::DLog::LogWarning(fmt::format("{0}: the sale table has no product {1}", row, productId));
}

}  // namespace

void ShopBlackFridayItemView::Link(ShopBlackFridayItemView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"lb_price", &view.lb_price}, {"sp_currency", &view.sp_currency},
                      {"icon_offset", &view.icon_offset}, {"table_price", &view.table_price},
                      {"btn_buy", &view.btn_buy}, {"wg_icon", &view.wg_icon}, {"wg_soldout", &view.wg_soldout},
                      {"btn_info", &view.btn_info}, {"sp_icon", &view.cell.sp_icon},
                      {"sp_quality", &view.cell.sp_rarity}, {"lb_name", &view.cell.lb_name},
                      {"lb_quantity", &view.cell.lb_quantity}, {"lb_tier", &view.cell.lb_tier},
                      {"wg_tier", &view.cell.wg_tier}});
}

void ShopBlackFridayItemView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(btn_buy, [this] { Buy(); });
}

void ShopBlackFridayItemView::Show(const userdata::ShopBlackFridayItemData& data) {
    // An earlier Show may have hidden the row, so it is made active before the checks that can
    // hide it again.
    Owner().SetActive(true);
    itemData = data;
    const auto sale = SaleTableOf(services);
    if (!sale) return Hide();
    // The rows are a local result, so the product found in them is valid only inside this method.
    // What a later tap needs is therefore kept in members: ShowPrice stores the price and
    // currency, and itemData the id.
    const std::vector<config::ShopBlackFridayItemProductInfo> drawn = sale->RefreshRandomPet(platform::engine::EngineRandom());
    const auto product = std::find_if(drawn.begin(), drawn.end(),
                                      [&data](const auto& row) { return row.productId == data.productId; });
    if (product == drawn.end()) {
        LogMissingProduct("ShopBlackFridayItemView", data.productId);
        return Hide();
    }
    // Comes before ShowReward, so a colour that the reward gives the name is not painted over.
    WhitenName(cell.lb_name);
    cell.ShowReward(product->GetItemInfo());
    // Has to follow ShowReward, since it works on the name the cell has just been given.
    RemoveBoldMarkup(cell.lb_name);
    parts::SetShown(cell.wg_tier, false);
    parts::SetShown(wg_soldout, data.soldOut);
    // The flag is passed in both cases, so a row used again for an unsold item does not stay grey.
    SetGrey({cell.sp_icon, cell.sp_rarity}, data.soldOut);
    ShowPrice(*product);
}

// Also stores the currency and price that Buy hands to the confirmation, so Show must have got
// this far before a tap makes sense. If the currency cannot be read, the error is logged and Cash
// is used, which still lets the row show a price.
void ShopBlackFridayItemView::ShowPrice(const config::ShopBlackFridayItemProductInfo& product) {
    try {
        currency = product.GetCurrency();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("ShopBlackFridayItemView: product {0}: {1}", product.productId, failure.what()));
        currency = config::Currency::Cash;
    }
    price = static_cast<int32_t>(product.price);
    if (auto* spacer = parts::WidgetOf(icon_offset)) spacer->height = CurrencyIconOf(currency).spacerHeight;
    ShowCurrencyIcon(sp_currency, currency);
    parts::SetText(lb_price, CurrencyPriceText(currency, price, itemData.invest));
    // Runs last, so the layout is worked out from the new spacer, icon and text.
    parts::Relayout(table_price);
}

void ShopBlackFridayItemView::Buy() {
    if (itemData.soldOut) {
        services.Tooltip("SHOP_VENDOR_ITEM_SOLD_OUT");
        return;
    }
    // The callback gets copies and not this, because the row may be redrawn for another product or
    // be gone by the time the player confirms.
    const WorldMapScreenServices screen = services;
    const int32_t product = itemData.productId;
    ConfirmItemPurchase(services, cell.lb_name, price, currency, wg_icon,
                        [screen, product] { screen.Dispatch<BuyShopBlackFridayItemSignal>(product); });
}

void ShopBlackFridayPackView::Link(ShopBlackFridayPackView& view, const platform::engine::ComponentFields& fields) {
    view.offer.Link(view.links, fields);
}

void ShopBlackFridayPackView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(offer.btn_purchase, [this] { Bought(); });
}

void ShopBlackFridayPackView::Show(const userdata::ShopBlackFridayItemData& data) {
    itemData = data;
    const auto sale = SaleTableOf(services);
    const config::ShopBlackFridayItemProductInfo* product = sale ? sale->GetItemProductInfo(data.productId) : nullptr;
    // One test covers both a missing table and an unknown id, so the same warning is logged for
    // either.
    if (product == nullptr) {
        LogMissingProduct("ShopBlackFridayPackView", data.productId);
        return Hide();
    }
    const userdata::ItemInfo item = product->GetItemInfo();
    WhitenName(offer.cell.lb_name);
    offer.cell.ShowReward(item);
    RemoveBoldMarkup(offer.cell.lb_name);
    // Follows ShowReward because it replaces the icon set there; the cell's other parts stay as
    // they are.
    if (item.type == userdata::ItemType::RandomPet) ShowRandomPet(item.value, item.petVisualIdPrefer);
    offer.ShowPrices(*product);
    userdata::MainCharacterData* hero = services.Hero();
    parts::SetShown(offer.wg_soldOut, hero != nullptr && hero->GetShopBlackFridayData().HasBoughtItem(data.productId));
    SetGrey({offer.cell.sp_icon, offer.cell.sp_rarity}, data.soldOut);
}

// Generates a pet only for its picture: the result is not kept, so a later redraw may show another
// one. Without the generator, the look table, a pet or an icon name, the icon from ShowReward
// stays.
void ShopBlackFridayPackView::ShowRandomPet(int32_t randomPetId, int32_t lookPreferred) {
    const auto pets = services.binder ? services.binder->TryGet<PetGenerationPort>() : nullptr;
    const auto configs = services.Configs();
    const auto looks = configs ? configs->GetConfig<config::PetVisualConfig>() : nullptr;
    if (!pets || !looks) return;
    if (const std::optional<userdata::PetConfigId> pet = pets->GeneratePet(randomPetId, lookPreferred))
        if (const std::string icon = dungeon::PetIconSprite(*looks, *pet); !icon.empty()) parts::SetSprite(offer.cell.sp_icon, icon);
}

void ShopBlackFridayPackView::Bought() {
    userdata::MainCharacterData* hero = services.Hero();
    // Without a hero there is no record to check for an earlier purchase, so nothing is sent.
    if (hero == nullptr) return;
    if (hero->GetShopBlackFridayData().HasBoughtItem(itemData.productId)) {
        services.Tooltip("SHOP_VENDOR_ITEM_SOLD_OUT");
        return;
    }
    services.Dispatch<BuyShopBlackFridayItemSignal>(itemData.productId);
}

}  // namespace features
