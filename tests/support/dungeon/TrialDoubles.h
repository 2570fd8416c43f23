/*
 * Answers the equipment and inventory queries for a hero that wears and carries nothing.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "userdata/MainCharacterData.h"

namespace dungeon_test {

// Every equipment slot empty and no pet equipped.
class NoEquipmentVisuals final : public dungeon::EquipmentVisualRules {
public:
    // Leaves the out parameter untouched, so the empty slot is whatever the caller initialized it
    // to. The pet query relies on the same.
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, config::EquipmentType, bool,
                                dungeon::CharacterVisualInfo&) override {}
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}
};

// The account's current hero, with nothing in its inventory.
class CurrentHeroInventory final : public dungeon::HeroInventory {
public:
    // Points at the member below: never null, valid while this object lives, and edits through it
    // change the hero that later calls see.
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 0; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }

    userdata::MainCharacterData hero;
};

}  // namespace dungeon_test
