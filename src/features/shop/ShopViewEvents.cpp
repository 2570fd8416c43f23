/*
 * Reports product views to analytics in two ways: a ready-made event sent through the metric's
 * sender, and a shop event that also changes the hero's view counter for the product.
 */
#include "features/shop/ShopViewEvents.h"

#include <memory>

#include "av/localization/Localization.h"
#include "config/economy/Sku.h"
#include "config/shop/IProductInfo.h"
#include "core/Service.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ItemViewEvents.h"
#include "userdata/MainCharacterData.h"

namespace features {

void ShopViewEvents::SendViewItem(services::Metric& metric, const std::string& itemId, std::string_view location) {
    services::Firebase::ViewItem(itemId, std::string(location)).Send(metric.GetSender());
}

void ShopViewEvents::SendShopViewItem(services::Metric& metric, userdata::MainCharacterData& hero,
                                      const std::string& itemCategory, const config::IProductInfo& product,
                                      ViewLanguage language) {
    const auto texts = core::Service::Get<av::Localization>();
    std::string languageText;
    // Without the localization service the event still goes out, with an empty language text.
    if (texts) languageText = language == ViewLanguage::Name ? texts->CurrentLanguage() : texts->CurrentLanguageCode();
    // This changes the hero's record, so call it once per real view; nothing here saves the new
    // count.
    const int32_t viewed = hero.IncreaseViewItemCount(product.GetFinalSku(), config::Sku::PREFIX());
    metric.SendShopViewItem(itemCategory, product.name, std::to_string(product.productId), product.price, languageText,
                            viewed);
}

}  // namespace features
