#pragma once

#include <optional>

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ports/HeroVisuals.h"

namespace dungeon {
class EquipmentVisualRules;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The looks of a hero's visible equipment, for the screens that draw a hero.
// A slot with nothing shown has no look.
class DisplayCharacterInfo {
public:
    DisplayCharacterInfo() = default;
    // The hero's equipped weapon, helmet, chest armour and the four cosmetics,
    // each as the equipment rules show it (the hero's cosmetic switches
    // respected).
    DisplayCharacterInfo(const userdata::MainCharacterData& hero, dungeon::EquipmentVisualRules& rules);

    // Replaces the look of a shown slot; any other type changes nothing.
    void UpdateInfo(config::EquipmentType equipmentType, const dungeon::CharacterVisualInfo& visualInfo);

    std::optional<dungeon::CharacterVisualInfo> weapon;
    std::optional<dungeon::CharacterVisualInfo> cosmeticWeapon;
    std::optional<dungeon::CharacterVisualInfo> helmet;
    std::optional<dungeon::CharacterVisualInfo> cosmeticHelmet;
    std::optional<dungeon::CharacterVisualInfo> chestArmor;
    std::optional<dungeon::CharacterVisualInfo> cosmeticChestArmor;
    std::optional<dungeon::CharacterVisualInfo> cosmeticWing;

private:
    // The look of a shown slot, or null for a type that is not drawn.
    std::optional<dungeon::CharacterVisualInfo>* SlotOf(config::EquipmentType equipmentType);
};

}  // namespace app
