#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"

namespace config {
class EquipmentVisualConfig;
class PetVisualConfig;
}  // namespace config

namespace userdata {
struct EquipmentConfigId;
struct PetConfigId;
}  // namespace userdata

namespace dungeon {

// The sprite names the battle screen gives heroes, pets and equipment.

// A hero's portrait: "avatar_char" and the hero's group id.
std::string CharacterAvatarSprite(int32_t groupId);
// The frame of a pet rarity: "rarity_" and the rarity's name in lower case.
std::string PetRaritySprite(config::Rarity rarity);
// The slot background of an equipment rarity: "bg_rarity_" and the rarity's
// name in lower case (DAMAGED is the empty slot's).
std::string EquipmentRaritySprite(config::Rarity rarity);
// A pet's icon: the icon of its look in the pet look table; empty for a
// look the table lacks.
std::string PetIconSprite(const config::PetVisualConfig& looks, const userdata::PetConfigId& pet);
// A piece's icon as the hero of that group and sub-id wears it; empty for a
// look the table lacks.
std::string EquipmentIconSprite(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                                int32_t groupId, int32_t subId);

}  // namespace dungeon
