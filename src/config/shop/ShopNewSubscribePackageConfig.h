#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "config/shop/ShopRewardRows.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A subscription: its reward rows pay once at purchase and then each day
// for `day` days, with `dailyVideoTicket` video tickets a day.
struct NewSubscribePackageProductInfo : IProductInfo {
    // Kept with the row.
    bool current = false;
    std::string nameOfTableReward;
    int32_t day = 0;
    // How often a hero may take it free while free subscriptions are on.
    int32_t maxFreeBought = 0;
    int32_t dailyVideoTicket = 0;

    static const FieldTable<NewSubscribePackageProductInfo>& JsonFields();
    void Disable() { enable = false; }
    bool HasDailyVideoTicket() const { return dailyVideoTicket > 0; }
};

// The subscriptions and their reward tables (every top-level key other than
// productInfos; a table may hold the rows of several products). The load
// step switches off every subscription whose table holds none of its rows.
class ShopNewSubscribePackageConfig : public IConfig {
public:
    ShopNewSubscribePackageConfig();
    ~ShopNewSubscribePackageConfig() override;
    ShopNewSubscribePackageConfig(const ShopNewSubscribePackageConfig&) = delete;
    ShopNewSubscribePackageConfig& operator=(const ShopNewSubscribePackageConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ShopNewSubscribePackageConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    // Every product by its id in decimal, enabled or not.
    const OrderedMap<NewSubscribePackageProductInfo>& ProductInfos() const { return productInfos; }
    // Every reward table by name.
    const OrderedMap<std::vector<SubscribePackageRewardInfo>>& RewardTables() const { return rewards_; }

    // The enabled subscriptions by productId.
    std::vector<const NewSubscribePackageProductInfo*> GetProductInfos() const;
    // The first enabled subscription of that final SKU, or null.
    const NewSubscribePackageProductInfo* FindShopPackProductInfoBySku(std::string_view sku) const;
    // Enabled or not; null after logging "Not found subscription package
    // with product id: {id}".
    const NewSubscribePackageProductInfo* GetProductInfoWithProductId(int32_t productId) const;
    // The final SKUs of the enabled subscriptions.
    std::vector<std::string> GetAllSkus() const;
    // The rows of the product's reward table that are its own, in table
    // order; the log lines and empty answers of the level-up table for an
    // unknown product or table.
    std::vector<const SubscribePackageRewardInfo*> GetRewardInfos(int32_t productId) const;
    // `day` + 1 lists: the purchase rewards, then each day's rewards.
    std::vector<std::vector<userdata::ItemInfo>> GetAllReward(int32_t productId) const;
    // One of those lists; empty beyond the last day.
    std::vector<userdata::ItemInfo> GetRewardInfo(int32_t productId, int32_t day) const;

private:
    OrderedMap<NewSubscribePackageProductInfo> productInfos;
    OrderedMap<std::vector<SubscribePackageRewardInfo>> rewards_;
};

}  // namespace config
