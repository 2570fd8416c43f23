#pragma once

#include "dungeon/ports/EquipmentVisualRules.h"

namespace features {

// What a hero wears, as battles and the hub's model draw it: the looks of
// the worn pieces (a helmet or chest armour never, the others as their
// switches say) and the hero's companion.
class GameEquipmentVisualRules final : public dungeon::EquipmentVisualRules {
public:
    void GetEquipmentVisualInfo(const userdata::MainCharacterData& mainCharacterData,
                                config::EquipmentType equipmentType, bool checkEnableVisual,
                                dungeon::CharacterVisualInfo& info) override;
    void GetEquippedPet(const userdata::MainCharacterData& mainCharacterData,
                        dungeon::PetCollectVisualData& petCollectData) override;
};

}  // namespace features
