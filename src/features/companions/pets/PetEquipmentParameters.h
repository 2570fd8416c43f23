#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/equipment/EquipItemLogic.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
class ConfigManager;
}

namespace features {

// A pet's auto-equip proposal for the shared auto-equip popup: the pet's
// total stats with what it wears and with the proposed pieces instead.
class AutoEquipEquipmentToPetParameter final : public IAutoEquipEquipmentParameter {
public:
    // Both stat records are taken now; when the pet's stats cannot be made
    // (logged) both are null.
    AutoEquipEquipmentToPetParameter(const userdata::PetCollectData& pet,
                                     std::vector<userdata::EquipmentCollectData> equipmentCollectDatas,
                                     userdata::MainCharacterData& hero, std::shared_ptr<config::ConfigManager> configs);

    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesBefore() const override { return abilitiesBefore; }
    std::shared_ptr<const config::EntityAbilities> EntityAbilitiesAfter() const override { return abilitiesAfter; }
    // Puts every proposed piece on the pet, in order, when the hero still
    // owns the pet.
    void Equip() override;

    int32_t PetCollectId() const { return petCollectId; }
    const std::vector<userdata::EquipmentCollectData>& Proposal() const { return equipmentCollectDatas; }

private:
    userdata::MainCharacterData& hero;
    int32_t petCollectId;
    std::vector<userdata::EquipmentCollectData> equipmentCollectDatas;
    std::shared_ptr<const config::EntityAbilities> abilitiesBefore;
    std::shared_ptr<const config::EntityAbilities> abilitiesAfter;
};

// Takes off everything the pet wears, when the hero still owns it.
class UnequipAllEquipmentOfPetParameter final : public IUnequipAllEquipmentParameter {
public:
    UnequipAllEquipmentOfPetParameter(const userdata::PetCollectData& pet, userdata::MainCharacterData& hero)
        : hero(hero), petCollectId(pet.collectID) {}
    void Excute() override;

private:
    userdata::MainCharacterData& hero;
    int32_t petCollectId;
};

}  // namespace features
