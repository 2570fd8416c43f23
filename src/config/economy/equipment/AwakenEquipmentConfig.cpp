#include "config/economy/equipment/AwakenEquipmentConfig.h"

#include <string>

#include "config/registry/MakeTableType.h"

namespace config {

using Self = AwakenEquipmentConfig;

const TableType& Self::Type() {
    static const TableType type = MakeTableType<AwakenEquipmentConfig>("AwakenEquipmentConfig");
    return type;
}

const FieldTable<Self>& Self::JsonFields() {
    static const auto fields = FieldTable<Self>("AwakenEquipmentConfig")
                                   .Field("equipmentInfos", &Self::equipmentInfos)
                                   .Field("constant", &Self::constant);
    return fields;
}

const AwakenEquipmentExpInfo* Self::GetAwakenEquipmentExpInfo(Rarity rarity, EquipmentTier tier) const {
    return equipmentInfos.Find(std::to_string(GradeRarityNumber(rarity, tier)));
}

const AwakenEquipmentConstant* Self::GetAwakenEquipmentConstant() const {
    return constant.Empty() ? nullptr : &constant.begin()->second;
}

}  // namespace config
