/*
 * Sends the analytics views for a package choice that has just opened. The metric service, the
 * hero and the popup manager are looked up on every call, so nothing is kept between reports.
 */
#include "features/shop/packages/PackageCategoryViews.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "config/shop/IProductInfo.h"
#include "core/DLog.h"
#include "features/shop/ui/ShopPopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ItemLocationId.h"
#include "ui/popup/PopupManager.h"
#include "userdata/MainCharacterData.h"

namespace features {

void PackageCategoryViews::Send(const platform::inject::InjectionBinder& binder,
                                const std::vector<const config::IProductInfo*>& products) const {
    const auto metric = binder.TryGet<services::Metric>();
    userdata::MainCharacterData* hero = WorldMapScreenServices::Of(binder).Hero();
    // Reports are optional: without a metric service or a hero the call ends silently, before even
    // the offer's view.
    if (!metric || hero == nullptr) return;
    const auto popups = binder.TryGet<ui::PopupManager>();
    // No popup manager counts as the shop being closed, so the view is then credited to the main
    // scene.
    const bool fromShop = popups && popups->IsShowPopup<ShopPopup>();
    try {
        ShopViewEvents::SendViewItem(*metric, itemId,
                                     services::ItemLocationIdMethods::StringValue(
                                         fromShop ? services::ItemLocationId::ShopTabPack : services::ItemLocationId::MainScene));
        // Two products give two product views and then the log line below; five give the first
        // three and no log. A null entry sends nothing but still counts towards the size, so it is
        // not logged as missing.
        for (std::size_t i = 0; i < std::min<std::size_t>(products.size(), 3); ++i)
            if (products[i] != nullptr) ShopViewEvents::SendShopViewItem(*metric, *hero, itemCategory, *products[i], language);
        if (products.size() < 3)
            core::DLog::LogError(fmt::format("{0}: {1} products are offered, not three; the views of the missing ones are not sent",
                                             itemId, products.size()));
    } catch (const std::exception& error) {
        // Views sent before the failure stand, while the remaining ones and the count check are
        // skipped. Catching here keeps a failed report from reaching the command that opened the
        // popup.
        core::DLog::LogError(fmt::format("{0}: the view events stopped: {1}", itemId, error.what()));
    }
}

}  // namespace features
