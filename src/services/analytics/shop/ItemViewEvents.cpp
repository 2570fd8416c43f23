/*
 * Names shop locations and item categories as text, and sends the two item view events. Each Send
 * fills a new bag, passes it to the sender's hosted-only route and then writes the same values to
 * the debug log.
 */
#include "services/analytics/shop/ItemViewEvents.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "services/analytics/shop/ItemLocationId.h"

namespace services {

std::string_view ItemLocationIdMethods::StringValue(ItemLocationId location) {
    switch (location) {
        case ItemLocationId::CosmeticGallery: return "CosmeticGallery";
        case ItemLocationId::MainSceneNotify: return "MainScene.Notify";
        case ItemLocationId::MainScene: return "MainScene";
        case ItemLocationId::ShopTabPack: return "Shop.PackTab";
        case ItemLocationId::ShopTabHot: return "Shop.HotTab";
        case ItemLocationId::ResourceBar: return "ResourceBar";
        case ItemLocationId::ShopBlackFriday: return "Shop.BlackFriday";
    }
    // The enum has a fixed underlying type, so a number such as 7 can be cast to it and match no
    // case. Leaving out a default lets compilers warn when a new location lacks its name.
    return "Unknown";
}

namespace {

const char* CategoryName(ItemCategory category) {
    switch (category) {
        case ItemCategory::Crystal: return "Crystal";
        case ItemCategory::Hot: return "Hot";
        case ItemCategory::Pack: return "Pack";
        case ItemCategory::CostumeGallery: return "CostumeGallery";
    }
    return "Unknown";
}

}  // namespace

namespace Firebase {

void ViewItem::Send(Sender& sender) const {
    CustomEventData bag;
    // The location is sent as the text given to the constructor; it is not checked against the
    // names above.
    bag.Add("item_id", itemId).Add("item_location_id", itemLocationId);
    sender.SendToHostedOnly("view_item", bag);
    core::DLog::Log(fmt::format("Send metric 'view_item', item_id {0} item_location_id {1}", itemId, itemLocationId));
}

void ViewItemList::Send(Sender& sender) const {
    CustomEventData bag;
    // The name is wrapped in a std::string for the bag, while the log line below formats the plain
    // characters.
    bag.Add("item_category", std::string(CategoryName(itemCategory)));
    sender.SendToHostedOnly("view_item_list", bag);
    core::DLog::Log(fmt::format("Send metric 'view_item_list', item_category {0}", CategoryName(itemCategory)));
}

}  // namespace Firebase

}  // namespace services
