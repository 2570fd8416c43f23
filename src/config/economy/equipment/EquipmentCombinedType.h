/*
 * Gives the bulk-sell categories fixed numbers and a text name for each, with a compile-time check
 * that no two share a number. A new category needs both an enum member and a line in the name
 * list.
 */
#pragma once

#include "helpers/DistinctEnumValues.h"
#include "helpers/EnumNames.h"

namespace config {

// The categories of the bulk-sell filter.
enum class EquipmentCombinedType {
    UNDIFINED = 0,
    WEAPON = 1,
    ARMOR = 2,
    ACCESSORY = 3,
    COSMETIC_WEAPON = 4,
    COSMETIC_ARMOR = 5,
    COSMETIC_WING = 6,
    PET = 7,
    ANCIENT = 8,
};

// The argument's value is not used; its type alone selects this overload among those of other
// enums.
constexpr auto EnumNames(EquipmentCombinedType) {
    return helpers::MakeEnumNames<EquipmentCombinedType>("EquipmentCombinedType", {
        {EquipmentCombinedType::UNDIFINED, "UNDIFINED"},
        {EquipmentCombinedType::WEAPON, "WEAPON"},
        {EquipmentCombinedType::ARMOR, "ARMOR"},
        {EquipmentCombinedType::ACCESSORY, "ACCESSORY"},
        {EquipmentCombinedType::COSMETIC_WEAPON, "COSMETIC_WEAPON"},
        {EquipmentCombinedType::COSMETIC_ARMOR, "COSMETIC_ARMOR"},
        {EquipmentCombinedType::COSMETIC_WING, "COSMETIC_WING"},
        {EquipmentCombinedType::PET, "PET"},
        {EquipmentCombinedType::ANCIENT, "ANCIENT"},
    });
}

// Stops the build when a new member reuses a number, since two categories with one number could
// not be told apart.
static_assert(helpers::HasDistinctValues<EquipmentCombinedType>(), "two EquipmentCombinedType members share a number");

}  // namespace config
