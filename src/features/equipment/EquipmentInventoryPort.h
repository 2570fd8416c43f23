#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/RewardReason.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// What the reward commands and the login's repairs ask of the equipment and
// inventory feature: a rolled piece, the inventory's additions and the worn
// pieces' repairs. Nothing is refused for lack
// of room.
class EquipmentInventoryPort {
public:
    virtual ~EquipmentInventoryPort() = default;
    // A piece rolled from the random-equipment entry with the engine's menu
    // generator, preferring the looks; none (logged) without the entry.
    virtual std::optional<userdata::EquipmentConfigId> GenerateEquipment(
        int32_t randomEquipmentId, const std::vector<int32_t>& visualIdPrefer) = 0;
    // Under the smallest positive collection id not yet used, stamped on the
    // piece.
    virtual userdata::EquipmentCollectData& AddNewEquipment(userdata::MainCharacterData& hero,
                                                            const userdata::EquipmentConfigId& configId) = 0;
    virtual userdata::PetCollectData& AddNewPet(userdata::MainCharacterData& hero,
                                                const userdata::PetConfigId& petConfigId) = 0;
    // Onto the stack of that kind and rarity (a new one under the smallest
    // free collection id); a negative amount or one that would pass the
    // 32-bit range is refused (false) and changes nothing. Accepted gains go
    // to the stack's ledger under the reason.
    virtual bool AddRune(userdata::MainCharacterData& hero, userdata::RuneType type, userdata::RuneRarity rarity,
                         int32_t number, userdata::RewardReason reason) = 0;
    virtual bool AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type,
                             config::Rarity rarity, int32_t amount, userdata::RewardReason reason) = 0;
    // A positive quantity onto the boost item, its stack made at 0 first;
    // 0 or less adds nothing.
    virtual void AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                        int32_t quantity) = 0;
    virtual void ValidateEquipmentStat(userdata::MainCharacterData& hero) = 0;
    // Ancient skill ids, then the two ancient slots.
    virtual void ValidateAncients(userdata::MainCharacterData& hero) = 0;
};

}  // namespace features
