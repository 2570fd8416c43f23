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

namespace config {

// A level-up package: bought once, it pays the rows of its reward table as
// the hero reaches their levels.
struct NewLevelUpPackageProductInfo : IProductInfo {
    std::string nameOfTableReward;
    std::string goodName;
    // The lowest hero level at which it is offered.
    int32_t level = 0;

    static const FieldTable<NewLevelUpPackageProductInfo>& JsonFields();
    void Disable() { enable = false; }
};

// The level-up packages and their reward tables (every top-level key other
// than productInfos). The load step switches off every package without
// rewards.
class ShopNewLevelUpPackageConfig : public IConfig {
public:
    ShopNewLevelUpPackageConfig();
    ~ShopNewLevelUpPackageConfig() override;
    ShopNewLevelUpPackageConfig(const ShopNewLevelUpPackageConfig&) = delete;
    ShopNewLevelUpPackageConfig& operator=(const ShopNewLevelUpPackageConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ShopNewLevelUpPackageConfig>& JsonFields();

    // Sorts each reward table by level, then by reward kind (parsed only to
    // break a tie: a kind that names no member then throws
    // core::FormatError), and disables the packages without rewards.
    void OnMapValue(const std::string& content) override;

    // Every product by its id in decimal, enabled or not.
    const OrderedMap<NewLevelUpPackageProductInfo>& ProductInfos() const { return productInfos; }
    // Every reward table by name, as sorted at load.
    const OrderedMap<std::vector<LevelUpPackageRewardInfo>>& RewardTables() const { return rewards_; }

    // The enabled packages offered at that level: highest level first, then
    // by productId.
    std::vector<const NewLevelUpPackageProductInfo*> GetProductInfosWithLevel(int32_t characterLevel) const;
    // The first enabled package of that final SKU or id, or null.
    const NewLevelUpPackageProductInfo* FindPackageProductInfoBySku(std::string_view sku) const;
    const NewLevelUpPackageProductInfo* FindPackageProductInfoByProductId(int32_t productId) const;
    // The final SKUs of the enabled packages.
    std::vector<std::string> GetAllSkus() const;
    // The package's reward table, enabled or not. An unknown id logs "Not
    // found product info with product id: {id}", an unknown table "Not found
    // reward with table name |{name}| of product has product id {id}"; both
    // answer an empty list.
    const std::vector<LevelUpPackageRewardInfo>& GetRewardInfos(int32_t productId) const;

private:
    OrderedMap<NewLevelUpPackageProductInfo> productInfos;
    OrderedMap<std::vector<LevelUpPackageRewardInfo>> rewards_;
};

}  // namespace config
