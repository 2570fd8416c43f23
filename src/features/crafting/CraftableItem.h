#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
struct CraftRecipe;
}

namespace features {

// A crafted item, with collect id 0: the inventory gives the real one.
using CraftedItem = std::variant<userdata::Rune, userdata::EquipmentCollectData>;

// One entry of the craft lists: a recipe of the crafting table in one of
// its looks, with the item it makes shown as a preview.
struct CraftableItem {
    int32_t id = 0;
    userdata::ItemType type = userdata::ItemType::Equipment;
    std::string subType;
    config::Rarity rarity = config::Rarity::DAMAGED;
    int32_t visualId = 0;
    userdata::RuneType runeType = userdata::RuneType::OFFENSE;
    config::EquipmentType equipmentType = config::EquipmentType::WEAPON;
    // A rune of the recipe's kind, a made-up piece of its equipment type, or
    // nothing for the other recipe types.
    std::variant<std::monostate, userdata::Rune, userdata::EquipmentCollectData> item;

    // A rune recipe makes a chest-armour rune of the recipe's rune kind and
    // the rune rarity named like the recipe's rarity; an equipment recipe a
    // tier-two piece of its type and rarity without stats, in the look
    // visualId. A sub-type or rarity the table does not know throws.
    static CraftableItem Of(const config::CraftRecipe& recipe, int32_t visualId);

    // The same recipe in the same look.
    bool operator==(const CraftableItem& other) const { return id == other.id && visualId == other.visualId; }
};

}  // namespace features
