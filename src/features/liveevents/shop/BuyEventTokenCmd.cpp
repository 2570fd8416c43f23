/*
 * Reports a token product's checkout, then asks the store to buy it, using one final SKU
 * throughout. The two halves are independent: without a hero the report is skipped and the
 * purchase still starts.
 */
#include "features/liveevents/shop/BuyEventTokenCmd.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "config/economy/Sku.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace features {

BuyEventTokenCmd::BuyEventTokenCmd(const platform::inject::InjectionBinder& binder)
    : heroes(binder.TryGet<dungeon::HeroInventory>()),
      metric(binder.TryGet<services::Metric>()),
      payments(binder.TryGet<PaymentService>()) {}

void BuyEventTokenCmd::Execute(config::EventShopTokenProductInfo product) {
    const std::string sku = product.GetFinalSku();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    if (hero != nullptr) {
        // The view is counted ahead of the metric and store checks, so an attempt that gets no
        // further still raises the count.
        const int32_t viewed = hero->IncreaseViewItemCount(sku, config::Sku::PREFIX());
        if (metric)
            metric->SendShopCheckout(services::DefaultShopAndIapData::OfRunningGame(*hero), "event_token", "token", sku, "", 0,
                                     viewed);
    }
    if (!payments) {
        core::DLog::LogError("No event tokens bought: there is no store to buy through");
        return;
    }
    // A std::exception from the store ends here as a log line; the view count and checkout report
    // made above are not taken back.
    try {
        payments->BuyProduct(sku);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyEventTokenCmd: {0}: {1}", sku, failure.what()));
    }
}

}  // namespace features
