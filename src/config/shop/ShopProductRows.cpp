/*
 * Binds the product rows of the shop to their JSON columns and turns their enum columns into enum
 * values. A row is filled through its JsonFields table, which holds plain texts and numbers, so
 * the enum getters are where a misspelt member name first shows up. Those getters parse the stored
 * text afresh each time and keep no result, so a changed text takes effect at the next call. The
 * treasure row goes one step further and derives its currency from its parsed category.
 */
#include "config/shop/ShopProductRows.h"

#include "helpers/EnumParseUtils.h"
#include "config/shop/ProductFields.h"

namespace config {
namespace {

using helpers::EnumParseUtils;

}  // namespace

// Columns of the base IProductInfo are listed beside the row's own, since a column is tied to a
// member only by its Field line. The constructor has already put "Cash" in `currency` before any
// column is read, and binding `currency` here lets the data replace it.
const FieldTable<ShopCrystalProductInfo>& ShopCrystalProductInfo::JsonFields() {
    using S = ShopCrystalProductInfo;
    // The initializer runs once, even when several threads make the first call together, and the
    // table then lives until the program ends, so callers may keep the reference. Plain `auto`
    // makes the static own its table; a reference here could dangle if Field returned the
    // temporary it was called on.
    static const auto fields = FieldTable<S>("ShopCrystalProductInfo")
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("productId", &S::productId)
                                   .Field("crystal", &S::crystal)
                                   .Field("bonus", &S::bonus)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("enable", &S::enable);
    return fields;
}

// A member added to the struct stays at its default until a Field line with the exact column name
// is added here. The table's own name is written by hand as well and has to follow a rename of the
// type.
const FieldTable<ShopSoulProductInfo>& ShopSoulProductInfo::JsonFields() {
    using S = ShopSoulProductInfo;
    static const auto fields = FieldTable<S>("ShopSoulProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("soul", &S::soul)
                                   .Field("bonus", &S::bonus)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("enable", &S::enable);
    return fields;
}

// `type` is bound as text, so mapping a row does not check it against the enum; StaminaType() does
// that when it is called.
const FieldTable<ShopStaminaProductInfo>& ShopStaminaProductInfo::JsonFields() {
    using S = ShopStaminaProductInfo;
    static const auto fields = FieldTable<S>("ShopStaminaProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("type", &S::type)
                                   .Field("stamina", &S::stamina)
                                   .Field("bonus", &S::bonus)
                                   .Field("price", &S::price)
                                   .Field("enable", &S::enable);
    return fields;
}

// The method has the same name as the enum it returns. Inside the body the plain name would find
// the method, so the template argument needs `config::`; the return type in front is looked up
// before the class scope begins and needs none.
StaminaType ShopStaminaProductInfo::StaminaType() const { return EnumParseUtils::ParseStrict<config::StaminaType>(type); }

// `boosterType` is the one column here that names an enum member, and it is read back through
// GetBoostItemType().
const FieldTable<ShopSpecialProductInfo>& ShopSpecialProductInfo::JsonFields() {
    using S = ShopSpecialProductInfo;
    static const auto fields = FieldTable<S>("ShopSpecialProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("quantity", &S::quantity)
                                   .Field("bonus", &S::bonus)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("boosterType", &S::boosterType)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("enable", &S::enable);
    return fields;
}

// The enum belongs to `userdata`, not `config`, so the accepted texts are the member names
// declared there. A caller that walks several rows has to expect the throw from any one of them.
userdata::BoostItemType ShopSpecialProductInfo::GetBoostItemType() const {
    return EnumParseUtils::ParseStrict<userdata::BoostItemType>(boosterType);
}

// `type` holds the package kind as text for GetPackageCode().
const FieldTable<ShopPackProductInfo>& ShopPackProductInfo::JsonFields() {
    using S = ShopPackProductInfo;
    static const auto fields = FieldTable<S>("ShopPackProductInfo")
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("productId", &S::productId)
                                   .Field("type", &S::type)
                                   .Field("price", &S::price)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("enable", &S::enable)
                                   .Field("sale", &S::sale);
    return fields;
}

// Strict parsing has no fallback value, so an unknown package kind cannot pass for a real one.
PackageType ShopPackProductInfo::GetPackageCode() const { return EnumParseUtils::ParseStrict<PackageType>(type); }

// `currency` is bound like in the other rows, yet GetCurrency() does not read it; the column that
// decides the currency is `equipmentCategory`.
const FieldTable<ShopTreasureProductInfo>& ShopTreasureProductInfo::JsonFields() {
    using S = ShopTreasureProductInfo;
    static const auto fields = FieldTable<S>("ShopTreasureProductInfo")
                                   .Field("productId", &S::productId)
                                   .Field("title", &S::title)
                                   .Field("description", &S::description)
                                   .Field("equipmentCategory", &S::equipmentCategory)
                                   .Field("subCategory", &S::subCategory)
                                   .Field("price", &S::price)
                                   .Field("quantity", &S::quantity)
                                   .Field("baseEquipmentId", &S::baseEquipmentId)
                                   .Field("bonusId", &S::bonusId)
                                   .Field("rarityDescription", &S::rarityDescription)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("currency", &S::currency)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("enable", &S::enable);
    return fields;
}

// GetCurrency() depends on this parse, so a misspelt category stops both calls.
ShopTreastureType ShopTreasureProductInfo::GetCategory() const {
    return EnumParseUtils::ParseStrict<ShopTreastureType>(equipmentCategory);
}

// Parsed apart from the category: a bad sub-category leaves GetCategory() and GetCurrency()
// working.
ShopTreasureSubTabType ShopTreasureProductInfo::GetSubCategory() const {
    return EnumParseUtils::ParseStrict<ShopTreasureSubTabType>(subCategory);
}

// With `equipmentCategory` "FREE_EQUIPMENT" the result is VideoPoint; with any other valid
// category it is Crystal, even if the row's `currency` says "Cash". A text that names no category
// throws from GetCategory() and does not fall through to Crystal.
Currency ShopTreasureProductInfo::GetCurrency() const {
    return GetCategory() == ShopTreastureType::FREE_EQUIPMENT ? Currency::VideoPoint : Currency::Crystal;
}

// The struct adds no members of its own, so the shared helper builds the whole table, and a column
// added to that helper's list reaches this row too. A member added to this struct alone would need
// its own Field line.
const FieldTable<UnlockAllCharactersPackageProductInfo>& UnlockAllCharactersPackageProductInfo::JsonFields() {
    static const auto fields =
        ProductFieldsInCommonOrder<UnlockAllCharactersPackageProductInfo>("UnlockAllCharactersPackageProductInfo");
    return fields;
}

// Uses the same helper but keeps a separate static, because the table's type and name differ for
// each row type.
const FieldTable<FlashSaleOreRuneBundleProductInfo>& FlashSaleOreRuneBundleProductInfo::JsonFields() {
    static const auto fields = ProductFieldsInCommonOrder<FlashSaleOreRuneBundleProductInfo>("FlashSaleOreRuneBundleProductInfo");
    return fields;
}

}  // namespace config
