/*
 * Holds the subscription packages and turns their reward rows into a schedule of items per day.
 * OnMapValue reads the reward tables once productInfos is filled, and disables the packages for
 * which no row is found. GetRewardInfos picks a package's rows, GetAllReward spreads them over the
 * days, and GetRewardInfo takes a single day from that result. The lists of products and SKUs and
 * the SKU search leave out disabled packages; the lookups by product id do not.
 */
#include "config/shop/ShopNewSubscribePackageConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"
#include "config/shop/ProductLookups.h"
#include "config/shop/RewardTables.h"
#include "core/DLog.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<NewSubscribePackageProductInfo>& NewSubscribePackageProductInfo::JsonFields() {
    using S = NewSubscribePackageProductInfo;
    static const auto fields = ProductFieldsInCommonOrder<S>("NewSubscribePackageProductInfo")
                                   .Field("current", &S::current)
                                   .Field("nameOfTableReward", &S::nameOfTableReward)
                                   .Field("day", &S::day)
                                   .Field("maxFreeBought", &S::maxFreeBought)
                                   .Field("dailyVideoTicket", &S::dailyVideoTicket);
    return fields;
}

ShopNewSubscribePackageConfig::ShopNewSubscribePackageConfig() = default;
ShopNewSubscribePackageConfig::~ShopNewSubscribePackageConfig() = default;

const TableType& ShopNewSubscribePackageConfig::Type() {
    static const TableType type = MakeTableType<ShopNewSubscribePackageConfig>("ShopNewSubscribePackageConfig");
    return type;
}

const FieldTable<ShopNewSubscribePackageConfig>& ShopNewSubscribePackageConfig::JsonFields() {
    using S = ShopNewSubscribePackageConfig;
    static const auto fields =
        FieldTable<S>("ShopNewSubscribePackageConfig").Field(kProductInfosKey, &S::productInfos);
    return fields;
}

void ShopNewSubscribePackageConfig::OnMapValue(const std::string& content) {
    // Must come before the loop, because GetRewardInfos reads rewards_. The rows are not sorted
    // here, so later lists follow the order ReadRewardTables gave them.
    rewards_ = ReadRewardTables<SubscribePackageRewardInfo>(content);
    for (auto&& [key, product] : productInfos) {
        // A package is also disabled when its table exists but holds no row with its productId.
        if (product.enable && GetRewardInfos(product.productId).empty()) product.Disable();
    }
}

std::vector<const NewSubscribePackageProductInfo*> ShopNewSubscribePackageConfig::GetProductInfos() const {
    auto enabled = lookups::EnabledRows(productInfos);
    lookups::SortByProductId(enabled);
    return enabled;
}

const NewSubscribePackageProductInfo* ShopNewSubscribePackageConfig::FindShopPackProductInfoBySku(
    std::string_view sku) const {
    return lookups::FindEnabledBySku(productInfos, sku);
}

// A disabled package is answered too, so a caller that wants only packages on offer has to check
// enable itself.
const NewSubscribePackageProductInfo* ShopNewSubscribePackageConfig::GetProductInfoWithProductId(
    int32_t productId) const {
    const auto* product = productInfos.Find(std::to_string(productId));
    if (product == nullptr) {
        core::DLog::LogError(fmt::format("Not found subscription package with product id: {0}", productId));
    }
    return product;
}

std::vector<std::string> ShopNewSubscribePackageConfig::GetAllSkus() const {
    return lookups::Skus(lookups::EnabledRows(productInfos));
}

std::vector<const SubscribePackageRewardInfo*> ShopNewSubscribePackageConfig::GetRewardInfos(int32_t productId) const {
    const auto* product = productInfos.Find(std::to_string(productId));
    if (product == nullptr) {
        core::DLog::LogError(fmt::format("Not found product info with product id: {0}", productId));
        return {};
    }
    const auto* rewards = rewards_.Find(product->nameOfTableReward);
    if (rewards == nullptr) {
        core::DLog::LogError(fmt::format("Not found reward with table name |{0}| of product has product id {1}",
                                         product->nameOfTableReward, productId));
        return {};
    }
    std::vector<const SubscribePackageRewardInfo*> own;
    for (const auto& row : *rewards) {
        // Several packages may name the same table, so only rows carrying this productId count.
        // The pointers lead into rewards_ and hold only as long as that table is unchanged.
        if (row.productId == productId) own.push_back(&row);
    }
    return own;
}

std::vector<std::vector<userdata::ItemInfo>> ShopNewSubscribePackageConfig::GetAllReward(int32_t productId) const {
    const auto rows = GetRewardInfos(productId);
    // GetRewardInfos answers an empty list both for an unknown id and for a package without rows,
    // so the product is looked up again to tell them apart. An unknown id gives no days at all; a
    // package without rows gives its full number of days, each empty.
    const auto* product = productInfos.Find(std::to_string(productId));
    if (product == nullptr) return {};
    // Index 0 is the purchase and the daily rewards start at 1, hence the extra place: day 30
    // makes 31 lists, 0 to 30. A negative day is raised to 0 before the cast, which would
    // otherwise turn it into a huge size, and leaves just the purchase list.
    std::vector<std::vector<userdata::ItemInfo>> days(static_cast<size_t>(std::max(product->day, 0)) + 1);
    for (const auto* row : rows) days[0].push_back(row->GetInstantlyReward());
    for (size_t day = 1; day < days.size(); ++day) {
        for (const auto* row : rows) days[day].push_back(row->GetDailyReward());
    }
    return days;
}

std::vector<userdata::ItemInfo> ShopNewSubscribePackageConfig::GetRewardInfo(int32_t productId, int32_t day) const {
    auto days = GetAllReward(productId);
    // The negative check comes first because the cast would wrap such a day. For a 30-day package,
    // day 30 is the last one answered and 31 gives an empty list.
    if (day < 0 || static_cast<size_t>(day) >= days.size()) return {};
    // An element of a local vector is not moved implicitly on return, so without std::move the
    // list would be copied.
    return std::move(days[static_cast<size_t>(day)]);
}

}  // namespace config
