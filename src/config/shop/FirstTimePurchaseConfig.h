#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "helpers/PropertyTable.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A first top-up offer, from a hero level and (by the shop's rule) after a
// world-map node; the offered one of highest `order` is featured.
struct FirstTimePurchaseProductInfo : IProductInfo {
    int32_t level = 0;
    // A node the hero must have cleared; empty or "NULL" for none.
    std::string map;
    int32_t order = 0;
    std::string nameOfTableReward;
    std::string goodName;

    static const FieldTable<FirstTimePurchaseProductInfo>& JsonFields();
    void DisableProduct() { enable = false; }
};

// A reward of a first top-up offer.
struct FirstTimePurchaseProductRewardInfo {
    int32_t productId = 0;
    // An ItemType member name.
    std::string rewardType;
    int32_t rewardValue = 0;
    int32_t order = 0;

    static const helpers::PropertyTable<FirstTimePurchaseProductRewardInfo>& MappedProperties();

    // A text that names no member is logged and gives Soul.
    userdata::ItemType GetItemType() const;
    // Value `rewardValue`, quantity 1, for every kind.
    userdata::ItemInfo GetItemInfo() const;
};

// The first top-up offers and their reward tables (every top-level key other
// than productInfos). The load step switches off every offer without
// rewards.
class FirstTimePurchaseConfig : public IConfig {
public:
    FirstTimePurchaseConfig();
    ~FirstTimePurchaseConfig() override;
    FirstTimePurchaseConfig(const FirstTimePurchaseConfig&) = delete;
    FirstTimePurchaseConfig& operator=(const FirstTimePurchaseConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<FirstTimePurchaseConfig>& JsonFields();

    // Sorts each reward table by order and disables every offer, enabled or
    // not, whose rewards are empty (with the log lines of GetRewardInfos).
    void OnMapValue(const std::string& content) override;

    // Every offer by its id in decimal, enabled or not.
    const OrderedMap<FirstTimePurchaseProductInfo>& ProductInfos() const { return productInfos; }
    // Every reward table by name, as sorted at load.
    const OrderedMap<std::vector<FirstTimePurchaseProductRewardInfo>>& RewardTables() const { return rewards_; }

    // The enabled offers at that level, by level, then productId.
    std::vector<const FirstTimePurchaseProductInfo*> GetProductInfos(int32_t characterLevel) const;
    // The reward table of an enabled offer. An unknown table logs "Not found
    // reward with table name {name} of product has product id {id}", an
    // unknown or disabled offer "Not found product info with product id:
    // {id}"; both answer an empty list.
    const std::vector<FirstTimePurchaseProductRewardInfo>& GetRewardInfos(int32_t productId) const;
    // The first offer of that final SKU, enabled or not; null for none.
    const FirstTimePurchaseProductInfo* FindPackageProductInfoBySku(std::string_view sku) const;
    // The final SKUs of the enabled offers.
    std::vector<std::string> GetAllSkus() const;

private:
    OrderedMap<FirstTimePurchaseProductInfo> productInfos;
    OrderedMap<std::vector<FirstTimePurchaseProductRewardInfo>> rewards_;
};

}  // namespace config
