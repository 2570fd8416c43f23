/*
 * Forwards purchase and ad events to the analytics sink, each one gated by Writes.
 */
#include "services/analytics/AppsFlyerController.h"

#include <vector>

#include "platform/cloud/AnalyticsSink.h"

namespace services {

// The sink is tested first, so a true result makes it fit to dereference and enabled is not called
// without one. An empty enabled counts as on.
bool AppsFlyerController::Writes() const { return sink && (!enabled || enabled()); }

void AppsFlyerController::TrackRichEvent(const std::string& sku, const std::string& packName, double price,
                                         const std::string& currency) const {
    if (!Writes()) return;
    const std::vector<platform::cloud::AnalyticsParam> params = {
        {"sku", sku}, {"pack_name", packName}, {"price", price}, {"currency", currency}};
    sink->LogEvent(kPurchaseEvent, params);
}

void AppsFlyerController::TrackAds() const {
    if (Writes()) sink->LogEvent(kAdsEvent, {});
}

}  // namespace services
