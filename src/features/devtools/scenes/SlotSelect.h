#pragma once

#include <cstdint>

#include "config/enums/EquipmentEnums.h"
#include "helpers/EnumNames.h"

namespace features {

// The slot kinds of the developer hero editor. The order differs from
// config::EquipmentType in two pairs (helmet and chest armour, and their
// cosmetics), and the pet and the two relic slots have kinds of their own.
enum class SlotSelect : int32_t {
    WEAPON = 0,
    HELMET = 1,
    CHEST_ARMOR = 2,
    PANT = 3,
    RING = 4,
    AMULET = 5,
    COSMETIC_WEAPON = 6,
    COSMETIC_HELMET = 7,
    COSMETIC_CHEST_ARMOR = 8,
    COSMETIC_WING = 9,
    PET = 10,
    ANCIENT_1 = 11,
    ANCIENT_2 = 12,
    UNDIFINED = 13,
};

constexpr auto EnumNames(SlotSelect) {
    using E = SlotSelect;
    return helpers::MakeEnumNames<E>("SlotSelect", {
        {E::WEAPON, "WEAPON"},
        {E::HELMET, "HELMET"},
        {E::CHEST_ARMOR, "CHEST_ARMOR"},
        {E::PANT, "PANT"},
        {E::RING, "RING"},
        {E::AMULET, "AMULET"},
        {E::COSMETIC_WEAPON, "COSMETIC_WEAPON"},
        {E::COSMETIC_HELMET, "COSMETIC_HELMET"},
        {E::COSMETIC_CHEST_ARMOR, "COSMETIC_CHEST_ARMOR"},
        {E::COSMETIC_WING, "COSMETIC_WING"},
        {E::PET, "PET"},
        {E::ANCIENT_1, "ANCIENT_1"},
        {E::ANCIENT_2, "ANCIENT_2"},
        {E::UNDIFINED, "UNDIFINED"},
    });
}

// The slot kinds against the equipment types and slot types.
struct EquipmentTypeExtension {
    // The pet's kind and any kind above ANCIENT_2 give UNDIFINED; both relic
    // kinds give ANCIENT.
    static config::EquipmentType ToEquipmentType(SlotSelect slot);
    // By name; ANCIENT gives ANCIENT_1, every type without a kind of its name
    // gives UNDIFINED.
    static SlotSelect ToSlotSelect(config::EquipmentType type);
    // SLOT_1 and SLOT_2 for the two relic kinds, DEFAULT for the others.
    static config::SlotType SlotTypeOf(SlotSelect slot);
};

}  // namespace features
