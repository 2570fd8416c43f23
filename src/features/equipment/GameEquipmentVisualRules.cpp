/*
 * Fills structs passed in by the caller with the look of a hero's worn piece and with a copy of
 * its equipped pet, both read from the hero's own records.
 */
#include "features/equipment/GameEquipmentVisualRules.h"

#include <string>

#include "config/economy/equipment/EquipmentTools.h"
#include "dungeon/ports/HeroVisuals.h"
#include "userdata/MainCharacterData.h"

namespace features {

void GameEquipmentVisualRules::GetEquipmentVisualInfo(const userdata::MainCharacterData& mainCharacterData,
                                                      config::EquipmentType equipmentType, bool checkEnableVisual,
                                                      dungeon::CharacterVisualInfo& info) {
    // Held in a local because the tool writes a config::Rarity while info stores a plain integer.
    // COMMON is what info receives if the tool writes nothing.
    config::Rarity rarity = config::Rarity::COMMON;
    info.available = config::EquipmentTools::GetEquipmentVisualInfo(mainCharacterData, equipmentType,
                                                                     checkEnableVisual, info.visualId, rarity);
    info.Rarity = static_cast<int32_t>(rarity);
}

void GameEquipmentVisualRules::GetEquippedPet(const userdata::MainCharacterData& mainCharacterData,
                                              dungeon::PetCollectVisualData& petCollectData) {
    // Cleared first, so a reused struct does not keep an earlier hero's pet when none is found
    // below.
    petCollectData.pet.reset();
    auto& hero = const_cast<userdata::MainCharacterData&>(mainCharacterData);
    const int32_t collectId = hero.GetPetEquippedData().petCollectId;
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    // A negative id means no pet is equipped. The inventory is keyed by the id's decimal text, so
    // 12 is looked up as "12".
    if (collectId < 0 || inventory == nullptr) return;
    if (const auto* pet = inventory->petCollectDatas.Find(std::to_string(collectId))) petCollectData.pet = *pet;
}

}  // namespace features
