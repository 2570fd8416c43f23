/*
 * Ties the JSON names of each economy row to its struct members. Each JsonFields builds its table
 * once, on the first call, and hands out a reference to that same static object from then on. The
 * quoted names are the contract with the data: renaming a member is free, but changing its string
 * requires the same change in the sheets.
 */
#include "config/economy/equipment/EquipmentEconomyRows.h"

#include "platform/json/Mapper.h"

namespace config {

const FieldTable<EquipmentEnhanceStatConstant>& EquipmentEnhanceStatConstant::JsonFields() {
    using S = EquipmentEnhanceStatConstant;
    // The member pointers carry the types, here two doubles and an int32_t, so changing a member's
    // type changes how its field is mapped.
    static const auto fields = FieldTable<S>("EquipmentEnhanceStatConstant")
                                   .Field("constantA", &S::constantA)
                                   .Field("enhancedScale", &S::enhancedScale)
                                   .Field("maxLevel", &S::maxLevel);
    return fields;
}

const FieldTable<EquipmentEnhanceStatToSoulConstant>& EquipmentEnhanceStatToSoulConstant::JsonFields() {
    using S = EquipmentEnhanceStatToSoulConstant;
    // EquipmentConfig keys these rows by equipment type only.
    static const auto fields =
        FieldTable<S>("EquipmentEnhanceStatToSoulConstant").Field("perStatToSoulConstant", &S::perStatToSoulConstant);
    return fields;
}

const FieldTable<EquipmentSellPriceBase>& EquipmentSellPriceBase::JsonFields() {
    // EquipmentConfig keys these rows by type and grade-rarity number, such as WEAPON_10, so the
    // base can differ per grade and rarity.
    static const auto fields = FieldTable<EquipmentSellPriceBase>("EquipmentSellPriceBase")
                                   .Field("priceBase", &EquipmentSellPriceBase::priceBase);
    return fields;
}

const FieldTable<EquipmentSellPriceConstant>& EquipmentSellPriceConstant::JsonFields() {
    using S = EquipmentSellPriceConstant;
    // Found by equipment type alone in EquipmentConfig, so all grades and rarities of a type share
    // this number.
    static const auto fields =
        FieldTable<S>("EquipmentSellPriceConstant").Field("sellPriceConstant", &S::sellPriceConstant);
    return fields;
}

const FieldTable<EquipmentStatPropertyName>& EquipmentStatPropertyName::JsonFields() {
    using S = EquipmentStatPropertyName;
    // The text is a name that EquipmentConfig passes to EquipmentStatData::FindProperty; one that
    // matches no property leaves the stat type without a target.
    static const auto fields = FieldTable<S>("EquipmentStatPropertyName").Field("propertyName", &S::propertyName);
    return fields;
}

const FieldTable<EquipmentReforgeConstant>& EquipmentReforgeConstant::JsonFields() {
    using S = EquipmentReforgeConstant;
    // Found by rarity name in EquipmentConfig, so the limit is the same for all equipment types.
    static const auto fields = FieldTable<S>("EquipmentReforgeConstant").Field("maxReforge", &S::maxReforge);
    return fields;
}

const FieldTable<AwakenEquipmentExpInfo>& AwakenEquipmentExpInfo::JsonFields() {
    using S = AwakenEquipmentExpInfo;
    // AwakenEquipmentConfig finds the row by its map key and not by this tier field: the row under
    // "10" serves RARE at grade 1 whatever its tier says.
    static const auto fields = FieldTable<S>("AwakenEquipmentExpInfo")
                                   .Field("tier", &S::tier)
                                   .Field("expRequire", &S::expRequire)
                                   .Field("materialExp", &S::materialExp)
                                   .Field("awakenPriceConstant", &S::awakenPriceConstant);
    return fields;
}

const FieldTable<AwakenEquipmentConstant>& AwakenEquipmentConstant::JsonFields() {
    using S = AwakenEquipmentConstant;
    // The sellPriceConstant here is separate from the field of that name in
    // EquipmentSellPriceConstant, though both use the same JSON name.
    static const auto fields = FieldTable<S>("AwakenEquipmentConstant")
                                   .Field("awakenMaxLevel", &S::awakenMaxLevel)
                                   .Field("bonusMainStat", &S::bonusMainStat)
                                   .Field("bonusSubStat", &S::bonusSubStat)
                                   .Field("awakenExpConst", &S::awakenExpConst)
                                   .Field("sellPriceConstant", &S::sellPriceConstant);
    return fields;
}

}  // namespace config
