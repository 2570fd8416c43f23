#pragma once

#include "config/enums/EquipmentEnums.h"

namespace config {

struct EquipmentTypeMethods {
    // ANCIENT and ANCIENT_2.
    static constexpr bool IsAncient(EquipmentType type) {
        return type == EquipmentType::ANCIENT || type == EquipmentType::ANCIENT_2;
    }
    // The four cosmetic types.
    static constexpr bool IsCosmetic(EquipmentType type) {
        return type == EquipmentType::COSMETIC_WEAPON || type == EquipmentType::COSMETIC_CHEST_ARMOR ||
               type == EquipmentType::COSMETIC_HELMET || type == EquipmentType::COSMETIC_WING;
    }
};

}  // namespace config
