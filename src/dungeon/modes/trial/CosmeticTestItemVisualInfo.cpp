/*
 * Keeps one character look, set by hand, and gives it as the answer whichever hero is asked about.
 * The setters of CosmeticTestData fill it piece by piece and return the same object, so that calls
 * can be chained. The Get methods of CosmeticTestItemVisualInfo then copy the pieces from look
 * into the caller's variables and ignore the hero passed in.
 */
#include "dungeon/modes/trial/CosmeticTestItemVisualInfo.h"

#include <utility>

namespace dungeon {

// Replaces the plain and the cosmetic look together, so nothing of an earlier call remains.
CosmeticTestData& CosmeticTestData::SetWeapon(CharacterVisualInfo plain, CharacterVisualInfo cosmetic) {
    weapon = plain;
    cosmeticWeapon = cosmetic;
    return *this;
}

CosmeticTestData& CosmeticTestData::SetHelmet(CharacterVisualInfo plain, CharacterVisualInfo cosmetic) {
    helmet = plain;
    cosmeticHelmet = cosmetic;
    return *this;
}

CosmeticTestData& CosmeticTestData::SetArmor(CharacterVisualInfo plain, CharacterVisualInfo cosmetic) {
    chestArmor = plain;
    cosmeticChestArmor = cosmetic;
    return *this;
}

// Only a cosmetic look is stored for the wing; there is no plain one to pair it with.
CosmeticTestData& CosmeticTestData::SetWing(CharacterVisualInfo wing) {
    cosmeticWing = wing;
    return *this;
}

CosmeticTestData& CosmeticTestData::SetPet(userdata::PetCollectData collected) {
    // The parameter is already the method's own copy, so moving it avoids a second one.
    pet = std::move(collected);
    return *this;
}

void CosmeticTestItemVisualInfo::GetWeaponInfo(const userdata::MainCharacterData&, CharacterVisualInfo& weapon,
                                               CharacterVisualInfo& cosmeticWeapon) {
    weapon = look.weapon;
    cosmeticWeapon = look.cosmeticWeapon;
}

void CosmeticTestItemVisualInfo::GetHelmetInfo(const userdata::MainCharacterData&, CharacterVisualInfo& helmet,
                                               CharacterVisualInfo& cosmeticHelmet) {
    helmet = look.helmet;
    cosmeticHelmet = look.cosmeticHelmet;
}

void CosmeticTestItemVisualInfo::GetChestArmorInfo(const userdata::MainCharacterData&, CharacterVisualInfo& chestArmor,
                                                   CharacterVisualInfo& cosmeticChestArmor) {
    chestArmor = look.chestArmor;
    cosmeticChestArmor = look.cosmeticChestArmor;
}

void CosmeticTestItemVisualInfo::GetWingInfo(const userdata::MainCharacterData&, CharacterVisualInfo& wing) {
    wing = look.cosmeticWing;
}

void CosmeticTestItemVisualInfo::GetPetCollectData(const userdata::MainCharacterData&,
                                                   PetCollectVisualData& petCollectData) {
    // Only the pet is written; whatever else the caller's object holds stays as it was.
    petCollectData.pet = look.pet;
}

}  // namespace dungeon
