#pragma once

#include <cstdint>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// The starting data of a newly created hero: a row of the hero selection
// table.
struct CharacterInitData {
    int32_t groupId = 0;
    int32_t id = 0;
    int32_t soul = 0;
    int32_t crystal = 0;
    // Random-equipment ids of the starting equipment, in this slot order.
    int32_t weapon = 0;
    int32_t helmet = 0;
    int32_t chestArmor = 0;
    int32_t pant = 0;
    int32_t amulet = 0;
    int32_t ring = 0;
    int32_t skillPointBonus = 0;
    int32_t cosmeticWeapon = 0;
    int32_t cosmeticHelmet = 0;
    int32_t cosmeticChestArmor = 0;
    int32_t cosmeticWing = 0;
    int32_t level = 0;
    // Bundle reward ids of the shop; creation grants one of them.
    std::vector<int32_t> productIdsFromShopBundle;

    static const FieldTable<CharacterInitData>& JsonFields();
};

}  // namespace config
