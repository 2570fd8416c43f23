#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/enums/EquipmentEnums.h"
#include "helpers/EnumNames.h"
#include "userdata/CollectDataRules.h"

namespace config {
class AwakenEquipmentConfig;
class PetConfig;
}  // namespace config
namespace userdata {
class MainCharacterData;
}

namespace features {

// The tabs of the pet list and the rarity each keeps.
enum class PetListTabType : int32_t { ALL = 0, ULTIMATE = 1, LEGENDARY = 2, MAGIC = 3, RARE = 4 };

constexpr auto EnumNames(PetListTabType) {
    using E = PetListTabType;
    return helpers::MakeEnumNames<E>("PetListTabType", {
        {E::ALL, "ALL"}, {E::ULTIMATE, "ULTIMATE"}, {E::LEGENDARY, "LEGENDARY"}, {E::MAGIC, "MAGIC"}, {E::RARE, "RARE"},
    });
}

// The pets of a pet list tab: every pet on ALL, the tab's rarity on the
// others; nothing on a tab number outside the five, and never an item that
// is not a pet.
class GetPetRule final : public userdata::IGetCollectDataRule {
public:
    explicit GetPetRule(PetListTabType petListTabType) : _petListTabType(petListTabType) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    PetListTabType _petListTabType;
};

// The pets that can feed a pet's awakening: pets that are neither locked,
// the hero's companion, nor the pet being awakened; the legendary, rare and
// magic tabs keep that rarity only, every other tab keeps all.
class GetAwakenPetWithTypeRule final : public userdata::IGetCollectDataRule {
public:
    GetAwakenPetWithTypeRule(config::InventoryType inventoryType, userdata::MainCharacterData& mainCharacterData,
                             int32_t awakenedPetId)
        : _inventoryType(inventoryType), mainCharacterData(mainCharacterData), awakenedPetId(awakenedPetId) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    config::InventoryType _inventoryType;
    userdata::MainCharacterData& mainCharacterData;
    int32_t awakenedPetId;
};

// The pets bulk selling offers: none unless PET is ticked; otherwise the
// pets of a ticked rarity that were neither locked nor the companion when
// the rule was made.
class GetAllPetCanSellRule final : public userdata::IGetCollectDataRule {
public:
    GetAllPetCanSellRule(std::vector<config::EquipmentCombinedType> categories, std::vector<config::Rarity> rarities,
                         userdata::MainCharacterData& mainCharacterData);
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    std::vector<config::EquipmentCombinedType> categories;
    std::vector<config::Rarity> rarities;
    std::vector<int32_t> lockedPets;
    int32_t companionId;
};

// The pet order: the companion first, then by first final main stat,
// highest first, a pet without main stats last; pets of equal strength
// compare equal.
class PetPowerComparer final : public userdata::CollectDataComparer {
public:
    PetPowerComparer(userdata::MainCharacterData& mainCharacterData, std::shared_ptr<const config::PetConfig> pets,
                     std::shared_ptr<const config::AwakenEquipmentConfig> awaken);

protected:
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override;

private:
    int32_t companionId;
    std::shared_ptr<const config::PetConfig> pets;
    std::shared_ptr<const config::AwakenEquipmentConfig> awaken;
};

}  // namespace features
