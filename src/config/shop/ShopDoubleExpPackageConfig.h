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

// A double-experience package: the effect for `duration` days and a one-off
// reward. It is always on offer: `enable` stays true whatever the text says.
struct DoubleExpPackageProductInfo : IProductInfo {
    int32_t duration = 0;
    int32_t crystal = 0;
    int32_t soul = 0;
    int32_t expTicket = 0;
    std::string goodName;

    DoubleExpPackageProductInfo() { enable = true; }
    static const FieldTable<DoubleExpPackageProductInfo>& JsonFields();

    // Crystal and Soul (even at 0), then ExpTicket when above 0; quantity 1.
    std::vector<userdata::ItemInfo> GetReward() const;
};

class ShopDoubleExpPackageConfig : public IConfig {
public:
    OrderedMap<DoubleExpPackageProductInfo> productInfos;

    static const TableType& Type();
    static const FieldTable<ShopDoubleExpPackageConfig>& JsonFields();

    // Every package by productId.
    std::vector<const DoubleExpPackageProductInfo*> GetProductInfos() const;
    std::vector<std::string> GetAllSkus() const;
    // The first package of that final SKU, or null.
    const DoubleExpPackageProductInfo* FindShopPackProductInfoBySku(std::string_view sku) const;
};

}  // namespace config
