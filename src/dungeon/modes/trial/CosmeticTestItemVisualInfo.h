#pragma once

#include <optional>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/HeroVisuals.h"

namespace dungeon {

// The look a cosmetic trial puts on the hero, built by the gallery or a shop
// package: each slot's plain visual and the cosmetic laid over it, the wing
// cosmetic and, from a package, a pet. The setters chain.
struct CosmeticTestData {
    CharacterVisualInfo weapon;
    CharacterVisualInfo cosmeticWeapon;
    CharacterVisualInfo helmet;
    CharacterVisualInfo cosmeticHelmet;
    CharacterVisualInfo chestArmor;
    CharacterVisualInfo cosmeticChestArmor;
    CharacterVisualInfo cosmeticWing;
    std::optional<userdata::PetCollectData> pet;

    CosmeticTestData& SetWeapon(CharacterVisualInfo plain, CharacterVisualInfo cosmetic);
    CosmeticTestData& SetHelmet(CharacterVisualInfo plain, CharacterVisualInfo cosmetic);
    CosmeticTestData& SetArmor(CharacterVisualInfo plain, CharacterVisualInfo cosmetic);
    CosmeticTestData& SetWing(CharacterVisualInfo wing);
    CosmeticTestData& SetPet(userdata::PetCollectData collected);
};

// The hero shows the trial's look whatever it wears.
class CosmeticTestItemVisualInfo final : public IEquippedEquipmentVisualInfo {
public:
    explicit CosmeticTestItemVisualInfo(const CosmeticTestData& cosmeticTestData) : look(cosmeticTestData) {}

    void GetWeaponInfo(const userdata::MainCharacterData&, CharacterVisualInfo& weapon,
                       CharacterVisualInfo& cosmeticWeapon) override;
    void GetHelmetInfo(const userdata::MainCharacterData&, CharacterVisualInfo& helmet,
                       CharacterVisualInfo& cosmeticHelmet) override;
    void GetChestArmorInfo(const userdata::MainCharacterData&, CharacterVisualInfo& chestArmor,
                           CharacterVisualInfo& cosmeticChestArmor) override;
    void GetWingInfo(const userdata::MainCharacterData&, CharacterVisualInfo& wing) override;
    void GetPetCollectData(const userdata::MainCharacterData&, PetCollectVisualData& petCollectData) override;

private:
    CosmeticTestData look;
};

}  // namespace dungeon
