#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/TableMaps.h"

namespace config {

// The rows of the equipment economy constants, which the pet table reuses
// for its own sheets.

// rarity × 3 + grade: 1 (DAMAGED, grade 1) to 18 (ULTIMATE, grade 3).
constexpr int32_t GradeRarityNumber(Rarity rarity, EquipmentTier tier) {
    return static_cast<int32_t>(rarity) * 3 + static_cast<int32_t>(tier);
}

struct EquipmentEnhanceStatConstant {
    // Carried with the row; no rule reads them.
    double constantA = 0;
    double enhancedScale = 0;
    // The highest enhance level.
    int32_t maxLevel = 0;

    static const FieldTable<EquipmentEnhanceStatConstant>& JsonFields();
};

// Souls per point of main stat.
struct EquipmentEnhanceStatToSoulConstant {
    double perStatToSoulConstant = 0;

    static const FieldTable<EquipmentEnhanceStatToSoulConstant>& JsonFields();
};

// The soul base of enhancing, selling and awakening.
struct EquipmentSellPriceBase {
    double priceBase = 0;

    static const FieldTable<EquipmentSellPriceBase>& JsonFields();
};

// The divisor of the sell price.
struct EquipmentSellPriceConstant {
    double sellPriceConstant = 0;

    static const FieldTable<EquipmentSellPriceConstant>& JsonFields();
};

// The stat block field a stat type adds to.
struct EquipmentStatPropertyName {
    std::string propertyName;

    static const FieldTable<EquipmentStatPropertyName>& JsonFields();
};

// How often an item of a rarity may be reforged.
struct EquipmentReforgeConstant {
    int32_t maxReforge = 0;

    static const FieldTable<EquipmentReforgeConstant>& JsonFields();
};

// Awakening of one rarity and grade: experience per awaken level, the
// experience the item gives as material, and the soul factor per slot.
struct AwakenEquipmentExpInfo {
    // Informational.
    int32_t tier = 0;
    int32_t expRequire = 0;
    int32_t materialExp = 0;
    int32_t awakenPriceConstant = 0;

    static const FieldTable<AwakenEquipmentExpInfo>& JsonFields();
};

struct AwakenEquipmentConstant {
    int32_t awakenMaxLevel = 0;
    // Main and sub stat bonus at the highest awaken level.
    double bonusMainStat = 0;
    double bonusSubStat = 0;
    // The share of an item's own awaken experience it passes on as material.
    double awakenExpConst = 0;
    // The divisor of the awaken part of the sell price.
    double sellPriceConstant = 0;

    static const FieldTable<AwakenEquipmentConstant>& JsonFields();
};

}  // namespace config
