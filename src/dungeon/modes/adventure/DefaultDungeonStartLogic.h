#pragma once

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/ports/EquipmentVisualRules.h"

namespace dungeon {

// The standard opening: one frame, and nothing at the start.
class DefaultDungeonStartLogic final : public IDungeonStartLogic {
public:
    platform::engine::Routine EffectPrepare(platform::inject::InjectionBinder& injectionBinder) override;
    void OnDungeonStart() override {}
};

// The standard equipment looks: each slot asks the equipment rules for the
// worn item, then its cosmetic, with the hero's visual switches.
class DefaultEquippedEquipmentVisualInfo final : public IEquippedEquipmentVisualInfo {
public:
    explicit DefaultEquippedEquipmentVisualInfo(EquipmentVisualRules& rules) : rules(rules) {}

    void GetWeaponInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& weapon,
                       CharacterVisualInfo& cosmeticWeapon) override;
    void GetHelmetInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& helmet,
                       CharacterVisualInfo& cosmeticHelmet) override;
    void GetChestArmorInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& chestArmor,
                           CharacterVisualInfo& cosmeticChestArmor) override;
    void GetWingInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& wing) override;
    void GetPetCollectData(const userdata::MainCharacterData& mainCharacterData,
                           PetCollectVisualData& petCollectData) override;

private:
    EquipmentVisualRules& rules;
};

}  // namespace dungeon
