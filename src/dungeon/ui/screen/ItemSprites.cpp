/*
 * Builds sprite names from ids and rarities, or looks them up in the pet and equipment look
 * tables. The content check for icons calls the same rarity functions, so a changed prefix here
 * also changes the sprites it requires.
 */
#include "dungeon/ui/screen/ItemSprites.h"

#include <algorithm>
#include <cctype>

#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "helpers/EnumNames.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {

namespace {

std::string LowerRarityName(config::Rarity rarity) {
    std::string name = helpers::EnumToString(rarity);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF. DAMAGED becomes "damaged", which makes the equipment sprite "bg_rarity_damaged".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// Group 3 gives "avatar_char3".
std::string CharacterAvatarSprite(int32_t groupId) { return "avatar_char" + std::to_string(groupId); }

std::string PetRaritySprite(config::Rarity rarity) { return "rarity_" + LowerRarityName(rarity); }

std::string EquipmentRaritySprite(config::Rarity rarity) { return "bg_rarity_" + LowerRarityName(rarity); }

std::string PetIconSprite(const config::PetVisualConfig& looks, const userdata::PetConfigId& pet) {
    return looks.GetPetVisualAvailableInfo(pet.visualId).icon;
}

std::string EquipmentIconSprite(const config::EquipmentVisualConfig& looks, const userdata::EquipmentConfigId& piece,
                                int32_t groupId, int32_t subId) {
    config::EquipmentVisualAvailableInfo look;
    // The look is read only when the lookup succeeds; otherwise the result is an empty name.
    if (!looks.GetEquipmentVisualInfo(piece.EquipmentType, piece.visualId, look)) return {};
    return look.GetIcon(groupId, subId);
}

}  // namespace dungeon
