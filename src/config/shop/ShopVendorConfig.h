#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/enums/ShopEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// An offer of the vendor: `value` of `itemType` (for Equipment a
// random-equipment id, for Rune a random-rune id, otherwise the amount or
// id in the item) for `price` in `currency`; `weight` is its draw weight.
struct ShopVendorProductInfo : IProductInfo {
    // An ItemType member name.
    std::string itemType;
    int32_t value = 0;
    int32_t weight = 0;

    static const FieldTable<ShopVendorProductInfo>& JsonFields();

    // Both throw core::FormatError for a text that names no member.
    userdata::ItemType GetItemType() const;
    Currency GetCurrency() const;
};

// How the vendor restocks: crystal refreshes a hero may buy, their price,
// and the seconds to the next automatic restock.
struct ShopVendorRefreshInfo {
    int32_t maxShopVenderRefresh = 0;
    int32_t crystal = 999;
    int32_t cooldown = 999999;

    static const FieldTable<ShopVendorRefreshInfo>& JsonFields();
};

// The vendor's table: offer pools by hero-level bracket and the refresh
// settings. `items` is the pool below the first bracket; every top-level key
// containing "lv" is the pool from the level that the key without "lv"
// gives (lv10: from level 10). Bracket rows are read as numbers and texts
// only: a real is cut to a whole number and a flag does not read.
class ShopVendorConfig : public IConfig {
public:
    // The weighted lists of a random-equipment record, entry by entry.
    struct GradeDropPercentage {
        // "grade=percentage".
        explicit GradeDropPercentage(std::string_view rawValue);
        std::string RawValue;
        EquipmentTier Grade;
        int32_t Percentage;
    };
    struct RarityDropPercentage {
        // "RARITY=percentage".
        explicit RarityDropPercentage(std::string_view rawValue);
        std::string RawValue;
        config::Rarity Rarity;
        int32_t Percentage;
    };
    struct TypeDropPercentage {
        // "TYPE=percentage".
        explicit TypeDropPercentage(std::string_view rawValue);
        std::string RawValue;
        EquipmentType Type;
        int32_t Percentage;
    };
    // A random-equipment record as the vendor's offers describe one.
    struct RandomEquipment {
        int32_t id = 0;
        std::vector<std::string> grades;
        std::vector<std::string> rarities;
        std::vector<std::string> types;

        static const FieldTable<RandomEquipment>& JsonFields();

        // One record per entry, in order; a part that does not parse throws
        // core::FormatError.
        std::vector<GradeDropPercentage> GradeDropPercentages() const;
        std::vector<RarityDropPercentage> RarityDropPercentages() const;
        std::vector<TypeDropPercentage> TypeDropPercentages() const;
    };

    OrderedMap<ShopVendorProductInfo> items;
    OrderedMap<ShopVendorRefreshInfo> refreshInfo;

    ShopVendorConfig();
    ~ShopVendorConfig() override;
    ShopVendorConfig(const ShopVendorConfig&) = delete;
    ShopVendorConfig& operator=(const ShopVendorConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ShopVendorConfig>& JsonFields();

    // Logs "Sheet invalid: " and the key for a bracket key that leaves no
    // whole number, and skips it. A bracket level given twice (0 included)
    // throws ConfigDataError, a bracket value that does not read
    // core::InvalidCastError.
    void OnMapValue(const std::string& content) override;

    // The pool of the highest bracket at most `characterLevel`; `items`
    // below every bracket.
    const std::vector<ShopVendorProductInfo>& GetListShopVendorProductInfos(int32_t characterLevel) const;
    // The first offer of that id in the pool of `characterLv`, or null.
    const ShopVendorProductInfo* GetProductInfo(int32_t characterLv, int32_t productId) const;
    // The last refresh row, or the defaults when there is none.
    const ShopVendorRefreshInfo& GetShopVendorRefreshInfo() const { return refresh_; }
    // Every pool by the lowest level of its bracket (0 for `items`).
    const std::map<int32_t, std::vector<ShopVendorProductInfo>>& Pools() const { return pools_; }

private:
    std::map<int32_t, std::vector<ShopVendorProductInfo>> pools_;
    ShopVendorRefreshInfo refresh_;
};

}  // namespace config
