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
    // Basic for weapon to amulet, Cosmetic for the cosmetics, Ancient for
    // the relics, Undefined for anything else.
    static constexpr EquipmentSubType SubType(EquipmentType type) {
        if (static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) <= 5) return EquipmentSubType::Basic;
        if (IsCosmetic(type)) return EquipmentSubType::Cosmetic;
        if (IsAncient(type)) return EquipmentSubType::Ancient;
        return EquipmentSubType::Undefined;
    }
};

}  // namespace config
