#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::cloud {
class AnalyticsSink;
}

namespace services {

// The install-attribution hook. No attribution service is linked into the
// game: what it is told goes to the game's own analytics sink, as
// "attribution_purchase" (sku, pack_name, price, currency) after a completed
// store purchase and "attribution_ad_watched" after each rewarded video of
// the shop's video purchase, and nowhere else. It writes only while the
// analytics switch is on.
class AppsFlyerController {
public:
    static constexpr const char* kPurchaseEvent = "attribution_purchase";
    static constexpr const char* kAdsEvent = "attribution_ad_watched";

    // None: nothing is written. `enabled` is asked at each event; none:
    // always on.
    AppsFlyerController(std::shared_ptr<platform::cloud::AnalyticsSink> sink, std::function<bool()> enabled = {})
        : sink(std::move(sink)), enabled(std::move(enabled)) {}

    // `packName`: what was bought ("unlock_all_characters",
    // "Crystal_" and the amount, "subscribe_" and the day count, or the
    // package's goods name).
    void TrackRichEvent(const std::string& sku, const std::string& packName, double price,
                        const std::string& currency) const;
    void TrackAds() const;

private:
    bool Writes() const;

    std::shared_ptr<platform::cloud::AnalyticsSink> sink;
    std::function<bool()> enabled;
};

}  // namespace services
