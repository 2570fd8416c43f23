#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "helpers/DateTime.h"
#include "userdata/records/ItemInfo.h"

namespace platform::cloud {
class RemoteConfig;
}
namespace platform::engine {
class Random;
}

namespace config {

// An item of the seasonal sale; a RandomPet item draws its pet from
// `itemRandomValue` each time it is shown.
struct ShopBlackFridayItemProductInfo : IProductInfo {
    std::string goodName;
    // An ItemType member name.
    std::string itemType;
    int32_t itemValue = 0;
    int32_t itemQuantity = 0;
    std::vector<int32_t> itemRandomValue;

    static const FieldTable<ShopBlackFridayItemProductInfo>& JsonFields();

    // Both throw core::FormatError for a text that names no member.
    Currency GetCurrency() const;
    userdata::ItemType GetItemType() const;
    // A kind that names no member is logged and gives Invalid.
    userdata::ItemInfo GetItemInfo() const;
};

// The seasonal sale's items; its packs are bundles of the shop table and its
// window comes from the remote configuration.
class ShopBlackFridayConfig : public IConfig {
public:
    OrderedMap<EventTimeInfo> time;
    OrderedMap<ShopBlackFridayItemProductInfo> items;

    ShopBlackFridayConfig();
    ~ShopBlackFridayConfig() override;
    ShopBlackFridayConfig(const ShopBlackFridayConfig&) = delete;
    ShopBlackFridayConfig& operator=(const ShopBlackFridayConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ShopBlackFridayConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // The final SKUs of the items priced in Cash (a currency that names no
    // member throws core::FormatError).
    std::vector<std::string> GetAllSkus() const;
    // The window row "event", or null.
    const EventTimeInfo* GetTimeInfo() const;
    // The remote window by the strict date-and-time reader (a text it cannot
    // read throws core::FormatError); DateTime::MinValue() for both ends
    // when the remote value is no window.
    static helpers::DateTime GetEventStartTime(const platform::cloud::RemoteConfig& remoteConfig);
    static helpers::DateTime GetEventEndTime(const platform::cloud::RemoteConfig& remoteConfig);
    // Every item in table order.
    const std::vector<const ShopBlackFridayItemProductInfo*>& GetListShopBlackFridayProductInfos() const {
        return itemList_;
    }
    // The first item of that product id, or null.
    const ShopBlackFridayItemProductInfo* GetItemProductInfo(int32_t productId) const;
    // Copies of every item in table order, each RandomPet item with its
    // itemValue drawn from its itemRandomValue by `menuRandom`; a RandomPet
    // item without random values keeps its value and is logged. The table's
    // rows stay as parsed.
    std::vector<ShopBlackFridayItemProductInfo> RefreshRandomPet(platform::engine::Random& menuRandom) const;
    // The first item of that final SKU, or null.
    const ShopBlackFridayItemProductInfo* FindItem(std::string_view sku) const;

private:
    std::vector<const ShopBlackFridayItemProductInfo*> itemList_;
};

}  // namespace config
