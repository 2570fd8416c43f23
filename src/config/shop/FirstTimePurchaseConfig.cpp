/*
 * Loads the first top-up offers with their rewards and answers which of them a hero may see.
 * Offers come in through the field table, while the reward tables are read afterwards from the
 * same raw text in OnMapValue, which also switches off offers that have nothing to give. An offer
 * leads to its rewards by the table name it carries. The queries work on what that load step
 * leaves behind, so they are meaningful only after it has run.
 */
#include "config/shop/FirstTimePurchaseConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/ProductLookups.h"
#include "config/shop/RewardTables.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "platform/json/Mapper.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<FirstTimePurchaseProductInfo>& FirstTimePurchaseProductInfo::JsonFields() {
    using S = FirstTimePurchaseProductInfo;
    static const auto fields = FieldTable<S>("FirstTimePurchaseProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("level", &S::level)
                                   .Field("map", &S::map)
                                   .Field("order", &S::order)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("enable", &S::enable)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("nameOfTableReward", &S::nameOfTableReward)
                                   .Field("goodName", &S::goodName);
    return fields;
}

const helpers::PropertyTable<FirstTimePurchaseProductRewardInfo>& FirstTimePurchaseProductRewardInfo::MappedProperties() {
    using S = FirstTimePurchaseProductRewardInfo;
    static const auto properties = helpers::PropertyTable<S>("FirstTimePurchaseProductRewardInfo")
                                       .Add("productId", &S::productId)
                                       .Add("rewardType", &S::rewardType)
                                       .Add("rewardValue", &S::rewardValue)
                                       .Add("order", &S::order);
    return properties;
}

userdata::ItemType FirstTimePurchaseProductRewardInfo::GetItemType() const { return ItemTypeOrSoul(rewardType); }

userdata::ItemInfo FirstTimePurchaseProductRewardInfo::GetItemInfo() const {
    return ParseItemInfo2(GetItemType(), rewardValue, 1);
}

FirstTimePurchaseConfig::FirstTimePurchaseConfig() = default;
FirstTimePurchaseConfig::~FirstTimePurchaseConfig() = default;

const TableType& FirstTimePurchaseConfig::Type() {
    static const TableType type = MakeTableType<FirstTimePurchaseConfig>("FirstTimePurchaseConfig");
    return type;
}

const FieldTable<FirstTimePurchaseConfig>& FirstTimePurchaseConfig::JsonFields() {
    using S = FirstTimePurchaseConfig;
    // Only the offers are mapped by name. The reward tables have names that come from the data, so
    // they cannot be listed here and are picked up in OnMapValue.
    static const auto fields = FieldTable<S>("FirstTimePurchaseConfig").Field(kProductInfosKey, &S::productInfos);
    return fields;
}

void FirstTimePurchaseConfig::OnMapValue(const std::string& content) {
    // The reward tables must be in place before the offers are checked below; with rewards_ still
    // empty, each offer would be found without rewards and switched off.
    rewards_ = ReadRewardTables<FirstTimePurchaseProductRewardInfo>(content);
    for (auto&& [name, rows] : rewards_) {
        // Rows of equal order keep the sequence in which they were read, because the sort is
        // stable.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    }
    for (auto&& [key, product] : productInfos) {
        // GetRewardInfos answers an empty list for a disabled offer as well, so an offer that is
        // already off is logged and set to off again, which changes nothing.
        if (GetRewardInfos(product.productId).empty()) product.DisableProduct();
    }
}

std::vector<const FirstTimePurchaseProductInfo*> FirstTimePurchaseConfig::GetProductInfos(int32_t characterLevel) const {
    auto offered = lookups::EnabledRows(productInfos);
    std::erase_if(offered, [&](const auto* product) { return product->level > characterLevel; });
    // At character level 5, offers of level 5 with ids 12 and 9 and one of level 3 with id 20 come
    // out as 20, 9, 12; one of level 6 has been dropped. The pointers lead into this config's own
    // rows and must not outlive it.
    std::stable_sort(offered.begin(), offered.end(), [](const auto* a, const auto* b) {
        if (a->level != b->level) return a->level < b->level;
        return a->productId < b->productId;
    });
    return offered;
}

const std::vector<FirstTimePurchaseProductRewardInfo>& FirstTimePurchaseConfig::GetRewardInfos(int32_t productId) const {
    // The result is a reference, so the empty answer needs an object that outlives the call; all
    // failed lookups share this one.
    static const std::vector<FirstTimePurchaseProductRewardInfo> none;
    // Offers are keyed by text, so the id is turned into decimal first: 7 looks for "7".
    const auto* product = productInfos.Find(std::to_string(productId));
    if (product == nullptr || !product->enable) {
        core::DLog::LogError(fmt::format("Not found product info with product id: {0}", productId));
        return none;
    }
    const auto* rewards = rewards_.Find(product->nameOfTableReward);
    if (rewards == nullptr) {
        core::DLog::LogError(fmt::format("Not found reward with table name {0} of product has product id {1}",
                                         product->nameOfTableReward, productId));
        return none;
    }
    return *rewards;
}

const FirstTimePurchaseProductInfo* FirstTimePurchaseConfig::FindPackageProductInfoBySku(std::string_view sku) const {
    return lookups::FindBySku(productInfos, sku);
}

std::vector<std::string> FirstTimePurchaseConfig::GetAllSkus() const {
    // Offers switched off at load are missing from this list, though FindPackageProductInfoBySku
    // still finds them.
    return lookups::Skus(lookups::EnabledRows(productInfos));
}

}  // namespace config
