/*
 * Maps the seasonal sale's table, keeps a list of pointers to its items and answers the sale's
 * lookups. OnMapValue builds that list from the mapped `items`, so methods reading it find nothing
 * before then. The start and end of the sale do not come from the mapped `time` rows but are read
 * from the remote configuration on each call.
 */
#include "config/shop/ShopBlackFridayConfig.h"

#include <fmt/format.h>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/ProductFields.h"
#include "config/shop/ProductLookups.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "helpers/DateTimeText.h"
#include "helpers/EnumParseUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/Random.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<ShopBlackFridayItemProductInfo>& ShopBlackFridayItemProductInfo::JsonFields() {
    using S = ShopBlackFridayItemProductInfo;
    static const auto fields = ProductFieldsInCommonOrder<S>("ShopBlackFridayItemProductInfo")
                                   .Field("goodName", &S::goodName)
                                   .Field("itemType", &S::itemType)
                                   .Field("itemValue", &S::itemValue)
                                   .Field("itemQuantity", &S::itemQuantity)
                                   .Field("itemRandomValue", &S::itemRandomValue);
    return fields;
}

Currency ShopBlackFridayItemProductInfo::GetCurrency() const { return ShopUtils::GetCurrency(currency); }

userdata::ItemType ShopBlackFridayItemProductInfo::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(itemType);
}

// Passes the raw kind text on, not the result of GetItemType(), which would throw on an unknown
// name.
userdata::ItemInfo ShopBlackFridayItemProductInfo::GetItemInfo() const {
    return ParseItemInfo2(itemType, itemValue, itemQuantity);
}

ShopBlackFridayConfig::ShopBlackFridayConfig() = default;
ShopBlackFridayConfig::~ShopBlackFridayConfig() = default;

const TableType& ShopBlackFridayConfig::Type() {
    static const TableType type = MakeTableType<ShopBlackFridayConfig>("ShopBlackFridayConfig");
    return type;
}

const FieldTable<ShopBlackFridayConfig>& ShopBlackFridayConfig::JsonFields() {
    using S = ShopBlackFridayConfig;
    static const auto fields = FieldTable<S>("ShopBlackFridayConfig").Field("time", &S::time).Field("items", &S::items);
    return fields;
}

// The list points into `items`, so it must be rebuilt whenever that map is refilled. Assigning
// replaces the old list, so a second call leaves no duplicates.
void ShopBlackFridayConfig::OnMapValue(const std::string&) { itemList_ = lookups::AllRows(items); }

// The currency of every item is parsed, so one unknown name makes the whole call throw and no
// partial list comes back.
std::vector<std::string> ShopBlackFridayConfig::GetAllSkus() const {
    std::vector<std::string> skus;
    for (const auto* item : itemList_) {
        if (item->GetCurrency() == Currency::Cash) skus.push_back(item->GetFinalSku());
    }
    return skus;
}

const EventTimeInfo* ShopBlackFridayConfig::GetTimeInfo() const { return time.Find("event"); }

// Only the first half of the window is parsed here and only the second half in GetEventEndTime, so
// a bad end text does not stop the start from being read.
helpers::DateTime ShopBlackFridayConfig::GetEventStartTime(const platform::cloud::RemoteConfig& remoteConfig) {
    const auto window = FirebaseRemoteConfigUtils::GetShopBlackFridayTime(&remoteConfig);
    return window ? helpers::DateTimeText::ParseStrict(window->first) : helpers::DateTime::MinValue();
}

helpers::DateTime ShopBlackFridayConfig::GetEventEndTime(const platform::cloud::RemoteConfig& remoteConfig) {
    const auto window = FirebaseRemoteConfigUtils::GetShopBlackFridayTime(&remoteConfig);
    return window ? helpers::DateTimeText::ParseStrict(window->second) : helpers::DateTime::MinValue();
}

const ShopBlackFridayItemProductInfo* ShopBlackFridayConfig::GetItemProductInfo(int32_t productId) const {
    for (const auto* item : itemList_) {
        if (item->productId == productId) return item;
    }
    return nullptr;
}

std::vector<ShopBlackFridayItemProductInfo> ShopBlackFridayConfig::RefreshRandomPet(
    platform::engine::Random& menuRandom) const {
    std::vector<ShopBlackFridayItemProductInfo> shown;
    for (const auto* item : itemList_) {
        // The copy is made before the kind is looked at, so items that are not random pets, or
        // have no values to draw from, are still shown unchanged.
        shown.push_back(*item);
        if (item->GetItemType() != userdata::ItemType::RandomPet) continue;
        const auto& values = item->itemRandomValue;
        // Leaving before the draw keeps Range from being asked for an empty span and takes nothing
        // from `menuRandom`.
        if (values.empty()) {
            core::DLog::LogError(fmt::format(
                "The seasonal-sale item {0} is a random pet without random values; it keeps the pet {1}",
                item->productId, item->itemValue));
            continue;
        }
        // Changes the copy just pushed, not the table row. The index relies on Range leaving out
        // its upper bound: three values need 0, 1 or 2.
        shown.back().itemValue = values[static_cast<size_t>(menuRandom.Range(0, static_cast<int32_t>(values.size())))];
    }
    return shown;
}

const ShopBlackFridayItemProductInfo* ShopBlackFridayConfig::FindItem(std::string_view sku) const {
    return lookups::FindBySku(items, sku);
}

}  // namespace config
