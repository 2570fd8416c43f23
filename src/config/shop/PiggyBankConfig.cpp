/*
 * Maps the soul and crystal bank tables from their text and answers lookups over them. Lookups
 * scan the mapped rows at call time and return pointers into the two tables, so a result is good
 * only while this config and its rows stay in place. The `enable` flag plays no part in any of
 * them.
 */
#include "config/shop/PiggyBankConfig.h"

#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"
#include "config/shop/ProductLookups.h"
#include "helpers/EnumParseUtils.h"

namespace config {

namespace lookups = product_lookups;

const FieldTable<PiggyBankItem>& PiggyBankItem::JsonFields() {
    using S = PiggyBankItem;
    static const auto fields = ProductFieldsInCommonOrder<S>("PiggyBankItem")
                                   .Field("goodName", &S::goodName)
                                   .Field("saveMultiple", &S::saveMultiple)
                                   .Field("init", &S::init)
                                   .Field("max", &S::max)
                                   .Field("useProductWithPurchasedCount", &S::useProductWithPurchasedCount)
                                   .Field("lv", &S::lv)
                                   .Field("piggyBankType", &S::piggyBankType);
    return fields;
}

userdata::PiggyBankType PiggyBankItem::GetPiggyBankType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::PiggyBankType>(piggyBankType);
}

const TableType& PiggyBankConfig::Type() {
    static const TableType type = MakeTableType<PiggyBankConfig>("PiggyBankConfig");
    return type;
}

const FieldTable<PiggyBankConfig>& PiggyBankConfig::JsonFields() {
    using S = PiggyBankConfig;
    static const auto fields = FieldTable<S>("PiggyBankConfig").Field("soul", &S::soul).Field("crystal", &S::crystal);
    return fields;
}

// Rows with `enable` unset are listed too, and a SKU shared by several rows appears once per row.
std::vector<std::string> PiggyBankConfig::GetAllSkus() const {
    std::vector<std::string> skus = lookups::Skus(lookups::AllRows(soul));
    lookups::AppendSkus(lookups::AllRows(crystal), skus);
    return skus;
}

const PiggyBankItem* PiggyBankConfig::GetPiggyBankItem(std::string_view sku) const {
    if (const auto* found = lookups::FindBySku(soul, sku)) return found;
    return lookups::FindBySku(crystal, sku);
}

const PiggyBankItem* PiggyBankConfig::GetPiggyBankItem(userdata::PiggyBankType piggyBankType,
                                                       int32_t purchasedCount) const {
    // Both branches are members, so `bank` refers to the table itself; a local copy would leave
    // the returned row pointer dangling.
    const auto& bank = piggyBankType == userdata::PiggyBankType::SOUL ? soul : crystal;
    // The count must match exactly: with rows for 0, 1 and 2, a count of 3 gives null, not the
    // last row.
    return FindFirst(bank, [&](const PiggyBankItem& row) { return row.useProductWithPurchasedCount == purchasedCount; });
}

}  // namespace config
