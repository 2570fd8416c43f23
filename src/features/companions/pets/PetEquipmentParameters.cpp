/*
 * Previews and applies changes to what a pet wears. The auto-equip stats are worked out on
 * construction, while the hero's records change only in Equip and Excute. Both classes keep the
 * pet's id and find its record again when they act, so a pet that is gone by then is left alone.
 * They hold the hero by reference, so the hero must outlive them.
 */
#include "features/companions/pets/PetEquipmentParameters.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

// Null also when the hero has no inventory; callers take null as not owned.
userdata::PetCollectData* OwnedPet(userdata::MainCharacterData& hero, int32_t collectId) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    return inventory ? inventory->GetPetCollectData(collectId) : nullptr;
}

}  // namespace

AutoEquipEquipmentToPetParameter::AutoEquipEquipmentToPetParameter(
    const userdata::PetCollectData& pet, std::vector<userdata::EquipmentCollectData> equipmentCollectDatas,
    userdata::MainCharacterData& hero, std::shared_ptr<config::ConfigManager> configs)
    : hero(hero), petCollectId(pet.collectID), equipmentCollectDatas(std::move(equipmentCollectDatas)) {
    try {
        const std::unique_ptr<config::PetData> data = config::PetUtilities::GeneratePetData(hero, pet, std::move(configs));
        // The first result waits in a local until the second is ready, so a throw from either
        // leaves no half-filled pair.
        std::shared_ptr<const config::EntityAbilities> before = data->GetTotalStats();
        data->SetEquipment(this->equipmentCollectDatas);
        abilitiesAfter = data->GetTotalStats();
        abilitiesBefore = std::move(before);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The auto-equip stats of pet {0} cannot be made: {1}", pet.collectID, failure.what()));
        abilitiesAfter.reset();
    }
}

void AutoEquipEquipmentToPetParameter::Equip() {
    userdata::PetCollectData* pet = OwnedPet(hero, petCollectId);
    if (pet == nullptr) return;
    for (const userdata::EquipmentCollectData& piece : equipmentCollectDatas)
        pet->petEquippedEquipmentData.EquipEquipment(piece.configId.EquipmentType, piece.collectID);
}

void UnequipAllEquipmentOfPetParameter::Excute() {
    if (userdata::PetCollectData* pet = OwnedPet(hero, petCollectId)) pet->petEquippedEquipmentData.UnequipAll();
}

}  // namespace features
