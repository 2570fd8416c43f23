/*
 * Maps the hero editor's slot kinds to the config's equipment types and back, and tells the two
 * relic slots apart by slot type. An equipped relic needs both ToEquipmentType and SlotTypeOf,
 * since both relic kinds share one equipment type.
 */
#include "features/devtools/scenes/SlotSelect.h"

namespace features {

config::EquipmentType EquipmentTypeExtension::ToEquipmentType(SlotSelect slot) {
    using config::EquipmentType;
    switch (slot) {
        case SlotSelect::WEAPON: return EquipmentType::WEAPON;
        case SlotSelect::HELMET: return EquipmentType::HELMET;
        case SlotSelect::CHEST_ARMOR: return EquipmentType::CHEST_ARMOR;
        case SlotSelect::PANT: return EquipmentType::PANT;
        case SlotSelect::RING: return EquipmentType::RING;
        case SlotSelect::AMULET: return EquipmentType::AMULET;
        case SlotSelect::COSMETIC_WEAPON: return EquipmentType::COSMETIC_WEAPON;
        case SlotSelect::COSMETIC_HELMET: return EquipmentType::COSMETIC_HELMET;
        case SlotSelect::COSMETIC_CHEST_ARMOR: return EquipmentType::COSMETIC_CHEST_ARMOR;
        case SlotSelect::COSMETIC_WING: return EquipmentType::COSMETIC_WING;
        case SlotSelect::ANCIENT_1:
        case SlotSelect::ANCIENT_2: return EquipmentType::ANCIENT;
        // With no default case, a compiler can warn when a new kind is left out here. These two
        // kinds, and a number outside the enum, leave the switch and reach the return below.
        case SlotSelect::PET:
        case SlotSelect::UNDIFINED: break;
    }
    return EquipmentType::UNDIFINED;
}

// Goes by name because the numbers of the two enums differ: a plain cast would mix up helmet and
// chest armour. The way back loses the relic slot: ANCIENT_2 becomes ANCIENT, which comes back as
// ANCIENT_1.
SlotSelect EquipmentTypeExtension::ToSlotSelect(config::EquipmentType type) {
    using config::EquipmentType;
    switch (type) {
        case EquipmentType::WEAPON: return SlotSelect::WEAPON;
        case EquipmentType::HELMET: return SlotSelect::HELMET;
        case EquipmentType::CHEST_ARMOR: return SlotSelect::CHEST_ARMOR;
        case EquipmentType::PANT: return SlotSelect::PANT;
        case EquipmentType::RING: return SlotSelect::RING;
        case EquipmentType::AMULET: return SlotSelect::AMULET;
        case EquipmentType::COSMETIC_WEAPON: return SlotSelect::COSMETIC_WEAPON;
        case EquipmentType::COSMETIC_HELMET: return SlotSelect::COSMETIC_HELMET;
        case EquipmentType::COSMETIC_CHEST_ARMOR: return SlotSelect::COSMETIC_CHEST_ARMOR;
        case EquipmentType::COSMETIC_WING: return SlotSelect::COSMETIC_WING;
        case EquipmentType::ANCIENT: return SlotSelect::ANCIENT_1;
        default: break;
    }
    return SlotSelect::UNDIFINED;
}

config::SlotType EquipmentTypeExtension::SlotTypeOf(SlotSelect slot) {
    if (slot == SlotSelect::ANCIENT_1) return config::SlotType::SLOT_1;
    if (slot == SlotSelect::ANCIENT_2) return config::SlotType::SLOT_2;
    return config::SlotType::DEFAULT;
}

}  // namespace features
