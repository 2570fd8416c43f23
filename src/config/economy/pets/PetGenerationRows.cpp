/*
 * Binds the generation rows to their JSON columns and converts the raw column values to enums on
 * request. Nothing converted is stored, so each accessor call parses again and an unknown name
 * shows up when the accessor runs, not when the row is read.
 */
#include "config/economy/pets/PetGenerationRows.h"

#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using helpers::EnumParseUtils;

const FieldTable<MainStats>& MainStats::JsonFields() {
    static const auto fields = FieldTable<MainStats>("MainStats")
                                   .Field("id", &MainStats::id)
                                   .Field("grade", &MainStats::grade)
                                   .Field("rarity", &MainStats::rarity)
                                   .Field("value", &MainStats::value)
                                   .Field("statType", &MainStats::statType);
    return fields;
}

// The grade column holds a number, so it is cast as it stands, with no name parsing and no range
// check.
EquipmentTier MainStats::Grade() const { return static_cast<EquipmentTier>(grade); }
// Without a known rarity the row cannot be filed, so there is no fallback as there is for the stat
// type.
Rarity MainStats::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }
StatType MainStats::StatType() const { return EnumParseUtils::Parse(statType, StatType::BONUS_ATK); }

const FieldTable<BonusStatQuantity>& BonusStatQuantity::JsonFields() {
    static const auto fields = FieldTable<BonusStatQuantity>("BonusStatQuantity")
                                   .Field("id", &BonusStatQuantity::id)
                                   .Field("rarity", &BonusStatQuantity::rarity)
                                   .Field("quantity", &BonusStatQuantity::quantity);
    return fields;
}

Rarity BonusStatQuantity::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }

const FieldTable<BonusStatValue>& BonusStatValue::JsonFields() {
    // The table is built on the first call and shared by later ones.
    static const auto fields = FieldTable<BonusStatValue>("BonusStatValue")
                                   .Field("id", &BonusStatValue::id)
                                   .Field("rarity", &BonusStatValue::rarity)
                                   .Field("statsType", &BonusStatValue::statsType)
                                   .Field("value", &BonusStatValue::value);
    return fields;
}

Rarity BonusStatValue::Rarity() const { return EnumParseUtils::ParseStrict<config::Rarity>(rarity); }
// This row's text column is statsType, while MainStats calls its own statType.
StatType BonusStatValue::StatType() const { return EnumParseUtils::Parse(statsType, StatType::BONUS_ATK); }

}  // namespace config
