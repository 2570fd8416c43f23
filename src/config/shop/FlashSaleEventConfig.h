#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// When flash sales appear, in hours: after a random time between the two
// bounds, lasting `timeEnd`.
struct FlashSaleTimeInfo {
    int32_t minTimeAppear = 0;
    int32_t maxTimeAppear = 0;
    int32_t timeEnd = 0;

    static const FieldTable<FlashSaleTimeInfo>& JsonFields();
};

// A condition on the hero that adds `bonusRate` to the draw rate of the
// listed items.
struct FlashSaleConditionInfo {
    int32_t id = 0;
    // A FlashSaleRateUpConditionType member name.
    std::string conditionType;
    int32_t conditionValue = 0;
    std::vector<int32_t> itemIdBonusRate;
    double bonusRate = 0;
    bool enable = false;

    static const FieldTable<FlashSaleConditionInfo>& JsonFields();
};

// An item of the flash sale; items of rate 0 are never drawn.
struct FlashSaleItemInfo : IProductInfo {
    std::string goodName;
    // An ItemType member name.
    std::string itemType;
    int32_t itemValue = 0;
    int32_t itemQuantity = 0;
    double rate = 0;

    static const FieldTable<FlashSaleItemInfo>& JsonFields();
    // A kind that names no member is logged and gives Invalid.
    userdata::ItemInfo GetItemInfo() const;
};

// The randomly appearing flash sale: its timing, items and rate-raising
// conditions. Validate() checks nothing: the content check holds the rule
// that enough items can be drawn.
class FlashSaleEventConfig : public IConfig {
public:
    OrderedMap<FlashSaleTimeInfo> info;
    OrderedMap<FlashSaleConditionInfo> conditions;
    OrderedMap<FlashSaleItemInfo> items;

    static const TableType& Type();
    static const FieldTable<FlashSaleEventConfig>& JsonFields();

    // The first timing row, or null.
    const FlashSaleTimeInfo* GetFlashSaleTimeInfo() const;
    // The enabled conditions in table order.
    std::vector<const FlashSaleConditionInfo*> GetRateUpConditionInfos() const;
    // Every item by productId.
    std::vector<const FlashSaleItemInfo*> GetAllItemInfos() const;
    std::vector<std::string> GetAllSkus() const;
    // The first item of that final SKU, or null.
    const FlashSaleItemInfo* FindItem(std::string_view sku) const;
    void Validate() const {}
};

}  // namespace config
