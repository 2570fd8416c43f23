/*
 * Fills the widgets shared by the package rows from one product and a reward text made by the
 * caller. Link ties the template's field names to the handles, which are resolved when the view
 * wakes, so DisplayView belongs after that.
 */
#include "features/shop/ui/BasePackView.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/shop/IProductInfo.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopUtils.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void BasePackView::Link(BasePackView& view, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(view.links, fields,
                     {{"lb_reward", &view.lb_reward}, {"lb_title", &view.lb_title}, {"lb_price", &view.lb_price},
                      {"lb_priceBase", &view.lb_priceBase}, {"lb_available", &view.lb_available},
                      {"lb_sale", &view.lb_sale}, {"sp_icon", &view.sp_icon}, {"btn_buy", &view.btn_buy},
                      {"wg_sale", &view.wg_sale}, {"wg_x2", &view.wg_x2}});
}

// Leaves lb_available, btn_buy, wg_sale and wg_x2 untouched, so a row that needs them must set
// them itself.
void BasePackView::DisplayView(const config::IProductInfo& productInfo, const std::string& rewardDescription) {
    const ShopPriceTexts prices = ShopUtils::GetPriceLocalize(productInfo);
    parts::SetText(lb_price, prices.priceSaleOff);
    parts::SetText(lb_priceBase, prices.priceBase);
    parts::SetText(lb_title, av::LocalizationText::GetString(productInfo.name, true));
    parts::SetSprite(sp_icon, productInfo.icon);
    parts::SetText(lb_reward, rewardDescription);
    // A sale of 30 reads "-30%"; zero is still written, as "-0%".
    parts::SetText(lb_sale, fmt::format("-{0}%", productInfo.sale));
}

}  // namespace features
