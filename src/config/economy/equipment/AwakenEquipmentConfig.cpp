/*
 * Maps the awakening sheet into two keyed tables and looks rows up in them, answering a missing
 * row with null instead of an error, so callers must test the pointer.
 */
#include "config/economy/equipment/AwakenEquipmentConfig.h"

#include <string>

#include "config/registry/MakeTableType.h"

namespace config {

const TableType& AwakenEquipmentConfig::Type() {
    static const TableType type = MakeTableType<AwakenEquipmentConfig>("AwakenEquipmentConfig");
    return type;
}

const FieldTable<AwakenEquipmentConfig>& AwakenEquipmentConfig::JsonFields() {
    static const auto fields = FieldTable<AwakenEquipmentConfig>("AwakenEquipmentConfig")
                                   .Field("equipmentInfos", &AwakenEquipmentConfig::equipmentInfos)
                                   .Field("constant", &AwakenEquipmentConfig::constant);
    return fields;
}

const AwakenEquipmentExpInfo* AwakenEquipmentConfig::GetAwakenEquipmentExpInfo(Rarity rarity,
                                                                               EquipmentTier tier) const {
    // The key is the plain decimal number without padding: ULTIMATE at grade 3 gives 5 × 3 + 3 =
    // 18 and reads "18".
    return equipmentInfos.Find(std::to_string(GradeRarityNumber(rarity, tier)));
}

const AwakenEquipmentConstant* AwakenEquipmentConfig::GetAwakenEquipmentConstant() const {
    // The row's own key is ignored. The pointer leads into the table, so it must not be used after
    // the table is gone or refilled.
    return constant.Empty() ? nullptr : &constant.begin()->second;
}

}  // namespace config
