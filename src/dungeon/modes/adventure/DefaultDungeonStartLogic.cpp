/*
 * Gives a battle mode its plain opening and its hero looks. The preparation routine ends after a
 * single frame, and the look getters hold no state but the reference to the equipment rules, so
 * each call asks the rules afresh and writes into the caller's outputs.
 */
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"

#include "dungeon/ports/HeroVisuals.h"

namespace dungeon {

platform::engine::Routine DefaultDungeonStartLogic::EffectPrepare(platform::inject::InjectionBinder&) {
    // This co_await is also what makes the function a coroutine: with an empty body it would be a
    // plain function that never returns its Routine.
    co_await platform::engine::WaitFrames{1};
}

void DefaultEquippedEquipmentVisualInfo::GetWeaponInfo(const userdata::MainCharacterData& mainCharacterData,
                                                       CharacterVisualInfo& weapon, CharacterVisualInfo& cosmeticWeapon) {
    // The worn weapon and its cosmetic go to separate outputs, so neither query overwrites the
    // other and the caller decides which look to show.
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::WEAPON, true, weapon);
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::COSMETIC_WEAPON, true, cosmeticWeapon);
}

void DefaultEquippedEquipmentVisualInfo::GetHelmetInfo(const userdata::MainCharacterData& mainCharacterData,
                                                       CharacterVisualInfo& helmet, CharacterVisualInfo& cosmeticHelmet) {
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::HELMET, true, helmet);
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::COSMETIC_HELMET, true, cosmeticHelmet);
}

void DefaultEquippedEquipmentVisualInfo::GetChestArmorInfo(const userdata::MainCharacterData& mainCharacterData,
                                                           CharacterVisualInfo& chestArmor,
                                                           CharacterVisualInfo& cosmeticChestArmor) {
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::CHEST_ARMOR, true, chestArmor);
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::COSMETIC_CHEST_ARMOR, true,
                                 cosmeticChestArmor);
}

void DefaultEquippedEquipmentVisualInfo::GetWingInfo(const userdata::MainCharacterData& mainCharacterData,
                                                     CharacterVisualInfo& wing) {
    // Wings are asked for as a cosmetic type alone, hence one query and one output.
    rules.GetEquipmentVisualInfo(mainCharacterData, config::EquipmentType::COSMETIC_WING, true, wing);
}

void DefaultEquippedEquipmentVisualInfo::GetPetCollectData(const userdata::MainCharacterData& mainCharacterData,
                                                           PetCollectVisualData& petCollectData) {
    // The pet has its own rule and data type, with no equipment type or switch passed.
    rules.GetEquippedPet(mainCharacterData, petCollectData);
}

}  // namespace dungeon
