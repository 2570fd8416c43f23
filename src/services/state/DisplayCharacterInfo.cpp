/*
 * Fills one optional look per drawn equipment type from the equipment rules, and lets a screen
 * replace single looks afterwards. The constructor and the update both find their target through
 * the same type-to-slot switch.
 */
#include "services/state/DisplayCharacterInfo.h"

#include "dungeon/ports/EquipmentVisualRules.h"

namespace app {

using config::EquipmentType;

DisplayCharacterInfo::DisplayCharacterInfo(const userdata::MainCharacterData& hero,
                                           dungeon::EquipmentVisualRules& rules) {
    for (const EquipmentType type :
         {EquipmentType::WEAPON, EquipmentType::COSMETIC_WEAPON, EquipmentType::HELMET, EquipmentType::COSMETIC_HELMET,
          EquipmentType::CHEST_ARMOR, EquipmentType::COSMETIC_CHEST_ARMOR, EquipmentType::COSMETIC_WING}) {
        dungeon::CharacterVisualInfo info;
        rules.GetEquipmentVisualInfo(hero, type, true, info);
        // The slot is dereferenced unchecked, which holds because the seven types listed above
        // each have a case in SlotOf; a type added to the list needs one too. An unavailable look
        // leaves its slot empty.
        if (info.available) *SlotOf(type) = info;
    }
}

void DisplayCharacterInfo::UpdateInfo(EquipmentType equipmentType, const dungeon::CharacterVisualInfo& visualInfo) {
    // Null marks a type that isn't drawn, so the call is ignored.
    if (auto* slot = SlotOf(equipmentType)) *slot = visualInfo;
}

std::optional<dungeon::CharacterVisualInfo>* DisplayCharacterInfo::SlotOf(EquipmentType equipmentType) {
    switch (equipmentType) {
        case EquipmentType::WEAPON: return &weapon;
        case EquipmentType::COSMETIC_WEAPON: return &cosmeticWeapon;
        case EquipmentType::HELMET: return &helmet;
        case EquipmentType::COSMETIC_HELMET: return &cosmeticHelmet;
        case EquipmentType::CHEST_ARMOR: return &chestArmor;
        case EquipmentType::COSMETIC_CHEST_ARMOR: return &cosmeticChestArmor;
        case EquipmentType::COSMETIC_WING: return &cosmeticWing;
        default: return nullptr;
    }
}

}  // namespace app
