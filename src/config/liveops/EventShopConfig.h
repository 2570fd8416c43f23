#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"

namespace config {

// A store product selling war tokens.
struct EventShopTokenProductInfo : IProductInfo {
    int32_t token = 0;
    // Extra tokens on top; the purchase grants its absolute value.
    int32_t bonus = 0;

    EventShopTokenProductInfo() { currency = "Cash"; }

    static const FieldTable<EventShopTokenProductInfo>& JsonFields();
};

// The event token shop: its window ("token") and its products, keyed
// "_<productId>".
class EventShopConfig : public IConfig {
public:
    OrderedMap<EventTimeInfo> time;
    OrderedMap<EventShopTokenProductInfo> shopToken;

    EventShopConfig();
    ~EventShopConfig() override;

    static const TableType& Type();
    static const FieldTable<EventShopConfig>& JsonFields();

    // Lists the enabled products by product id (stable) and, in text order,
    // the final SKUs of those with a SKU.
    void OnMapValue(const std::string& content) override;

    // Null without a "token" row.
    const EventTimeInfo* GetTimeInfo() const { return time.Find("token"); }
    const std::vector<std::string>& GetAllSkus() const { return skus_; }
    const std::vector<EventShopTokenProductInfo>& GetListShopTokenProductInfos() const { return enabled_; }
    // Any product, enabled or not; null when absent.
    const EventShopTokenProductInfo* FindTokenProductById(int32_t productId) const;
    // The first enabled product of exactly that final SKU; null when none.
    const EventShopTokenProductInfo* FindTokenProductBySku(std::string_view sku) const;

    static bool ComparerProduct(const EventShopTokenProductInfo& a, const EventShopTokenProductInfo& b) {
        return a.productId < b.productId;
    }

private:
    std::vector<EventShopTokenProductInfo> enabled_;
    std::vector<std::string> skus_;
};

}  // namespace config
