#pragma once

#include <map>
#include <memory>
#include <utility>

#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

// One item a package preview rolled for a random-equipment reward, with the
// rule it was rolled from.
struct OneProductEquipmentData {
    OneProductEquipmentData(userdata::EquipmentConfigId equipmentConfigId,
                            config::JsonRandomEquipmentConfig::RandomEquipment randomEquipment)
        : EquipmentConfigId(std::move(equipmentConfigId)), RandomEquipment(std::move(randomEquipment)) {}

    userdata::EquipmentConfigId EquipmentConfigId;
    config::JsonRandomEquipmentConfig::RandomEquipment RandomEquipment;
};

// The pet a package preview rolled for a random-pet reward, with its rule.
struct OneProductPetData {
    OneProductPetData(userdata::PetConfigId petConfigId, config::RandomPet randomPet)
        : PetConfigId(std::move(petConfigId)), RandomPet(std::move(randomPet)) {}

    userdata::PetConfigId PetConfigId;
    config::RandomPet RandomPet;
};

// The rolled items by the equipment type of their slot.
using OneProductPicks = std::map<config::EquipmentType, std::shared_ptr<const OneProductEquipmentData>>;

// What a package preview shows on the hero, which a try-out wears: the
// rolled cosmetics and the single pet shown beside the hero.
class OneProductPreview {
public:
    virtual ~OneProductPreview() = default;
    virtual const OneProductPicks& Cosmetic() const = 0;
    // Null when no single pet is shown.
    virtual const OneProductPetData* MyPetPick() const = 0;
};

}  // namespace features
