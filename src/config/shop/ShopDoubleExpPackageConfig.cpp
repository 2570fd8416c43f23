/*
 * Holds the double-experience packages and answers for them as a list by product id, by SKU and as
 * a plain list of SKUs. The queries read the loaded rows directly, and the class adds no post-load
 * step of its own. None of them filters on enable, because the field mapping keeps that flag true
 * for every row.
 */
#include "config/shop/ShopDoubleExpPackageConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/ProductLookups.h"
#include "platform/json/Mapper.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<DoubleExpPackageProductInfo>& DoubleExpPackageProductInfo::JsonFields() {
    using S = DoubleExpPackageProductInfo;
    // The enable key has a setter that drops its value. Mapped as a plain field, a false in the
    // text would overwrite the true set by the constructor.
    static const auto fields = FieldTable<S>("DoubleExpPackageProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Property(
                                       "enable", [](const S&) { return true; }, [](S&, bool) {})
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("duration", &S::duration)
                                   .Field("crystal", &S::crystal)
                                   .Field("soul", &S::soul)
                                   .Field("expTicket", &S::expTicket)
                                   .Field("goodName", &S::goodName);
    return fields;
}

// Crystal and Soul keep the first two places whatever their amounts. With crystal 500, soul 0 and
// expTicket 0 the list has two items; with expTicket 3 a third follows.
std::vector<userdata::ItemInfo> DoubleExpPackageProductInfo::GetReward() const {
    std::vector<userdata::ItemInfo> reward;
    reward.push_back(ParseItemInfo2(userdata::ItemType::Crystal, crystal, 1));
    reward.push_back(ParseItemInfo2(userdata::ItemType::Soul, soul, 1));
    if (expTicket > 0) reward.push_back(ParseItemInfo2(userdata::ItemType::ExpTicket, expTicket, 1));
    return reward;
}

const TableType& ShopDoubleExpPackageConfig::Type() {
    static const TableType type = MakeTableType<ShopDoubleExpPackageConfig>("ShopDoubleExpPackageConfig");
    return type;
}

const FieldTable<ShopDoubleExpPackageConfig>& ShopDoubleExpPackageConfig::JsonFields() {
    using S = ShopDoubleExpPackageConfig;
    static const auto fields = FieldTable<S>("ShopDoubleExpPackageConfig").Field("productInfos", &S::productInfos);
    return fields;
}

std::vector<const DoubleExpPackageProductInfo*> ShopDoubleExpPackageConfig::GetProductInfos() const {
    auto all = lookups::AllRows(productInfos);
    lookups::SortByProductId(all);
    return all;
}

// Unlike GetProductInfos, this does not sort the rows by productId before taking their SKUs.
std::vector<std::string> ShopDoubleExpPackageConfig::GetAllSkus() const {
    return lookups::Skus(lookups::AllRows(productInfos));
}

const DoubleExpPackageProductInfo* ShopDoubleExpPackageConfig::FindShopPackProductInfoBySku(std::string_view sku) const {
    return lookups::FindBySku(productInfos, sku);
}

}  // namespace config
