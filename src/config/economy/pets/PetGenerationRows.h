#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "config/registry/TableMaps.h"

namespace config {

// The rows of the pet generation table. Grade and rarity are parsed by exact
// name (an unknown name throws); the stat type through the shared enum
// parser, which logs an unknown name and reads it as BONUS_ATK.

// The main stat range of a pet per grade and rarity.
struct MainStats {
    int32_t id = 0;
    int32_t grade = 0;
    std::string rarity;
    // [minimum, maximum] of the stat.
    std::vector<int32_t> value;
    std::string statType;

    static const FieldTable<MainStats>& JsonFields();
    EquipmentTier Grade() const;
    config::Rarity Rarity() const;
    config::StatType StatType() const;
};

// How many bonus stats a pet of a rarity gets: [minimum, maximum].
struct BonusStatQuantity {
    int32_t id = 0;
    std::string rarity;
    std::vector<int32_t> quantity;

    static const FieldTable<BonusStatQuantity>& JsonFields();
    config::Rarity Rarity() const;
};

// The range of one bonus stat of a pet of a rarity: [minimum, maximum].
struct BonusStatValue {
    int32_t id = 0;
    std::string rarity;
    std::string statsType;
    std::vector<double> value;

    static const FieldTable<BonusStatValue>& JsonFields();
    config::Rarity Rarity() const;
    config::StatType StatType() const;
};

}  // namespace config
