#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}
namespace userdata::cloud {
class FacebookSocial;
}

namespace features {

struct PurchaseMatch;
struct ShopAnalyticsPrice;

// What a granted store purchase reports, by its family.
struct PurchaseReport {
    enum class BuyEvent { None, Resource, PackageBundle, Hero };

    BuyEvent buyEvent = BuyEvent::None;
    std::string buyGoodName;
    // The package bundle event's sku ends in the hero class.
    bool appendCharacterPostfix = false;
    // The purchased event's item.
    std::string category, name;
    std::string socialGoodName;
    // The purchased event's item id and the social event's "sku".
    std::string itemId;

    bool operator==(const PurchaseReport&) const = default;
};

// None for the families that report nothing here (the demon pass, event
// tokens and the seasonal sale). `storeSku` is the store's id of the
// purchase.
std::optional<PurchaseReport> PurchaseReportOf(const PurchaseMatch& match, std::string_view storeSku);

// Sends the family's buy event, the purchased event with the raised
// purchase counts and the social network's purchase event, at the price
// paid (the store's, else the table's in US dollars). The test account
// (userdata/cloud/TestAccount.h) sends nothing and counts nothing. A
// failure is logged; the grant is done already.
void SendPurchaseAnalytics(const PurchaseReport& report, const ShopAnalyticsPrice& paid,
                           userdata::MainCharacterData& hero, services::Metric* metric,
                           userdata::cloud::FacebookSocial* social);

}  // namespace features
