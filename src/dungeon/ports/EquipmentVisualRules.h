#pragma once

#include "config/enums/EquipmentEnums.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

struct CharacterVisualInfo;
struct PetCollectVisualData;

// The equipment rules' answers about what a hero wears; the equipment
// feature implements them.
class EquipmentVisualRules {
public:
    virtual ~EquipmentVisualRules() = default;

    // The visual of the item the hero wears in the slot, honouring the
    // hero's visual switches when checkEnableVisual; an empty slot leaves
    // info unavailable.
    virtual void GetEquipmentVisualInfo(const userdata::MainCharacterData& mainCharacterData,
                                        config::EquipmentType equipmentType, bool checkEnableVisual,
                                        CharacterVisualInfo& info) = 0;
    // The inventory's record of the hero's equipped pet, or none.
    virtual void GetEquippedPet(const userdata::MainCharacterData& mainCharacterData,
                                PetCollectVisualData& petCollectData) = 0;
};

}  // namespace dungeon
