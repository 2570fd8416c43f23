#pragma once

#include <string>
#include <string_view>

namespace config {
struct IProductInfo;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// How a product view names the player's language in its currency field.
enum class ViewLanguage { Name, Code };

// The analytics of an offer shown to the player.
struct ShopViewEvents {
    // The standard "view_item" of the offer, sent at once.
    static void SendViewItem(services::Metric& metric, const std::string& itemId, std::string_view location);
    // "shop_view_item" of one product shown, with the hero's view count of
    // its final SKU (counted up; the count before this view is sent).
    static void SendShopViewItem(services::Metric& metric, userdata::MainCharacterData& hero,
                                 const std::string& itemCategory, const config::IProductInfo& product,
                                 ViewLanguage language);
};

}  // namespace features
