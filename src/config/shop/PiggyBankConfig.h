#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "userdata/records/ShopRecords.h"

namespace config {

// One level of a piggy bank: the store product that empties it, the share
// of a won battle's souls it keeps, its start and its capacity. A row
// applies once the bank has been bought `useProductWithPurchasedCount` times.
struct PiggyBankItem : IProductInfo {
    std::string goodName;
    double saveMultiple = 0;
    int32_t init = 0;
    int32_t max = 0;
    int32_t useProductWithPurchasedCount = 0;
    int32_t lv = 0;
    // A PiggyBankType member name.
    std::string piggyBankType;

    static const FieldTable<PiggyBankItem>& JsonFields();
    // Throws core::FormatError for a text that names no member.
    userdata::PiggyBankType GetPiggyBankType() const;
};

// The soul and crystal banks, level by level.
class PiggyBankConfig : public IConfig {
public:
    OrderedMap<PiggyBankItem> soul;
    OrderedMap<PiggyBankItem> crystal;

    static const TableType& Type();
    static const FieldTable<PiggyBankConfig>& JsonFields();

    // Every soul row, then every crystal row.
    std::vector<std::string> GetAllSkus() const;
    // The first row of that final SKU (soul rows first), or null.
    const PiggyBankItem* GetPiggyBankItem(std::string_view sku) const;
    // The first row for that purchase count among the soul rows for SOUL and
    // the crystal rows for every other type; null for none.
    const PiggyBankItem* GetPiggyBankItem(userdata::PiggyBankType piggyBankType, int32_t purchasedCount) const;
};

}  // namespace config
