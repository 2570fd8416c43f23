#pragma once

#include "config/economy/equipment/EquipmentEconomyRows.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The awakening constants of equipment: experience and prices per rarity and
// grade, and one row of global constants. The post-load step does nothing.
class AwakenEquipmentConfig : public IConfig {
public:
    // By the grade-rarity number in decimal.
    OrderedMap<AwakenEquipmentExpInfo> equipmentInfos;
    // Only the first row counts.
    OrderedMap<AwakenEquipmentConstant> constant;

    static const TableType& Type();
    static const FieldTable<AwakenEquipmentConfig>& JsonFields();

    // Rarity first: (RARE, ONE) reads the key 10. Null when absent.
    const AwakenEquipmentExpInfo* GetAwakenEquipmentExpInfo(Rarity rarity, EquipmentTier tier) const;
    // The first constant row, or null.
    const AwakenEquipmentConstant* GetAwakenEquipmentConstant() const;
};

}  // namespace config
