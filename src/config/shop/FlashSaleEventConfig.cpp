/*
 * Serves the flash sale's timing, its rate-up conditions and its items from three tables filled
 * through the field tables here. The queries are thin views over the shared product lookups: they
 * filter, sort or search the loaded rows and keep no state of their own. Choosing an item or a
 * moment for a sale is left to the caller.
 */
#include "config/shop/FlashSaleEventConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"
#include "config/shop/ProductLookups.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<FlashSaleTimeInfo>& FlashSaleTimeInfo::JsonFields() {
    using S = FlashSaleTimeInfo;
    // Built once, on the first call. The quoted names are the keys in the data, so a member may be
    // renamed freely while a changed key would no longer match existing data.
    static const auto fields = FieldTable<S>("FlashSaleTimeInfo")
                                   .Field("minTimeAppear", &S::minTimeAppear)
                                   .Field("maxTimeAppear", &S::maxTimeAppear)
                                   .Field("timeEnd", &S::timeEnd);
    return fields;
}

const FieldTable<FlashSaleConditionInfo>& FlashSaleConditionInfo::JsonFields() {
    using S = FlashSaleConditionInfo;
    static const auto fields = FieldTable<S>("FlashSaleConditionInfo")
                                   .Field("id", &S::id)
                                   .Field("conditionType", &S::conditionType)
                                   .Field("conditionValue", &S::conditionValue)
                                   .Field("itemIdBonusRate", &S::itemIdBonusRate)
                                   .Field("bonusRate", &S::bonusRate)
                                   .Field("enable", &S::enable);
    return fields;
}

const FieldTable<FlashSaleItemInfo>& FlashSaleItemInfo::JsonFields() {
    using S = FlashSaleItemInfo;
    // The fields shared by products come first, from the common helper; only those particular to a
    // flash-sale item are added here.
    static const auto fields = ProductFieldsInCommonOrder<S>("FlashSaleItemInfo")
                                   .Field("goodName", &S::goodName)
                                   .Field("itemType", &S::itemType)
                                   .Field("itemValue", &S::itemValue)
                                   .Field("itemQuantity", &S::itemQuantity)
                                   .Field("rate", &S::rate);
    return fields;
}

// The quantity comes from the row, whereas a first top-up reward has a fixed quantity of 1.
userdata::ItemInfo FlashSaleItemInfo::GetItemInfo() const { return ParseItemInfo2(itemType, itemValue, itemQuantity); }

const TableType& FlashSaleEventConfig::Type() {
    static const TableType type = MakeTableType<FlashSaleEventConfig>("FlashSaleEventConfig");
    return type;
}

const FieldTable<FlashSaleEventConfig>& FlashSaleEventConfig::JsonFields() {
    using S = FlashSaleEventConfig;
    static const auto fields = FieldTable<S>("FlashSaleEventConfig")
                                   .Field("info", &S::info)
                                   .Field("conditions", &S::conditions)
                                   .Field("items", &S::items);
    return fields;
}

// The timing is kept as a table, but just its first row is used; further rows have no effect here.
const FlashSaleTimeInfo* FlashSaleEventConfig::GetFlashSaleTimeInfo() const { return lookups::FirstRow(info); }

std::vector<const FlashSaleConditionInfo*> FlashSaleEventConfig::GetRateUpConditionInfos() const {
    // The enable flag is applied here, so callers need not test it again.
    return lookups::EnabledRows(conditions);
}

std::vector<const FlashSaleItemInfo*> FlashSaleEventConfig::GetAllItemInfos() const {
    // Items are not filtered by their enable flag, unlike the conditions, so a caller that wants
    // only enabled ones must check it. The sort touches the list of pointers, not the table.
    auto all = lookups::AllRows(items);
    lookups::SortByProductId(all);
    return all;
}

std::vector<std::string> FlashSaleEventConfig::GetAllSkus() const { return lookups::Skus(lookups::AllRows(items)); }

const FlashSaleItemInfo* FlashSaleEventConfig::FindItem(std::string_view sku) const {
    return lookups::FindBySku(items, sku);
}

}  // namespace config
