/*
 * Joins each level-up package to its reward table by name and answers which packages a hero of a
 * given level may be offered. Loading fills productInfos through the field table; OnMapValue then
 * reads the reward tables from the same text, sorts them and switches off packages that would pay
 * nothing. The offer, SKU and id searches skip disabled packages, so they depend on that step
 * having run, while GetRewardInfos still answers for them.
 */
#include "config/shop/ShopNewLevelUpPackageConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"
#include "config/shop/ProductLookups.h"
#include "config/shop/RewardTables.h"
#include "core/DLog.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<NewLevelUpPackageProductInfo>& NewLevelUpPackageProductInfo::JsonFields() {
    using S = NewLevelUpPackageProductInfo;
    static const auto fields = ProductFieldsInCommonOrder<S>("NewLevelUpPackageProductInfo")
                                   .Field("nameOfTableReward", &S::nameOfTableReward)
                                   .Field("goodName", &S::goodName)
                                   .Field("level", &S::level);
    return fields;
}

ShopNewLevelUpPackageConfig::ShopNewLevelUpPackageConfig() = default;
ShopNewLevelUpPackageConfig::~ShopNewLevelUpPackageConfig() = default;

const TableType& ShopNewLevelUpPackageConfig::Type() {
    static const TableType type = MakeTableType<ShopNewLevelUpPackageConfig>("ShopNewLevelUpPackageConfig");
    return type;
}

const FieldTable<ShopNewLevelUpPackageConfig>& ShopNewLevelUpPackageConfig::JsonFields() {
    using S = ShopNewLevelUpPackageConfig;
    static const auto fields =
        FieldTable<S>("ShopNewLevelUpPackageConfig").Field(kProductInfosKey, &S::productInfos);
    return fields;
}

void ShopNewLevelUpPackageConfig::OnMapValue(const std::string& content) {
    // The tables must be in place before the loop over productInfos, since GetRewardInfos looks
    // them up in rewards_; in the other order every package would be disabled.
    rewards_ = ReadRewardTables<LevelUpPackageRewardInfo>(content);
    for (auto&& [name, rows] : rewards_) {
        // Rows equal in both level and kind keep their order from the text, because the sort is
        // stable.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a.level != b.level) return a.level < b.level;
            return a.RewardType() < b.RewardType();
        });
    }
    for (auto&& [key, product] : productInfos) {
        // An empty table disables a package just as a missing one does, but only the missing one
        // is logged. Packages already disabled are not looked up and so log nothing.
        if (product.enable && GetRewardInfos(product.productId).empty()) product.Disable();
    }
}

std::vector<const NewLevelUpPackageProductInfo*> ShopNewLevelUpPackageConfig::GetProductInfosWithLevel(
    int32_t characterLevel) const {
    auto offered = lookups::EnabledRows(productInfos);
    // The package's own level is included: with packages at 10, 20 and 30, a hero of level 20 gets
    // 20 and then 10.
    std::erase_if(offered, [&](const auto* product) { return product->level > characterLevel; });
    std::stable_sort(offered.begin(), offered.end(), [](const auto* a, const auto* b) {
        if (a->level != b->level) return a->level > b->level;
        return a->productId < b->productId;
    });
    return offered;
}

const NewLevelUpPackageProductInfo* ShopNewLevelUpPackageConfig::FindPackageProductInfoBySku(std::string_view sku) const {
    return lookups::FindEnabledBySku(productInfos, sku);
}

const NewLevelUpPackageProductInfo* ShopNewLevelUpPackageConfig::FindPackageProductInfoByProductId(
    int32_t productId) const {
    // Compares the productId field of each row, whereas GetRewardInfos finds its row by the map
    // key.
    return FindFirst(productInfos, [&](const auto& product) { return product.enable && product.productId == productId; });
}

std::vector<std::string> ShopNewLevelUpPackageConfig::GetAllSkus() const {
    return lookups::Skus(lookups::EnabledRows(productInfos));
}

const std::vector<LevelUpPackageRewardInfo>& ShopNewLevelUpPackageConfig::GetRewardInfos(int32_t productId) const {
    // Static, so that the reference returned for an unknown id or table stays valid after the
    // call.
    static const std::vector<LevelUpPackageRewardInfo> none;
    const auto* product = productInfos.Find(std::to_string(productId));
    if (product == nullptr) {
        core::DLog::LogError(fmt::format("Not found product info with product id: {0}", productId));
        return none;
    }
    const auto* rewards = rewards_.Find(product->nameOfTableReward);
    if (rewards == nullptr) {
        core::DLog::LogError(fmt::format("Not found reward with table name |{0}| of product has product id {1}",
                                         product->nameOfTableReward, productId));
        return none;
    }
    return *rewards;
}

}  // namespace config
