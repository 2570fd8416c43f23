#pragma once

#include <cstdint>
#include <memory>

#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace equipment_test {

// A tier-one rare piece of the type, its collect id in both places, with an
// attack main stat.
inline userdata::EquipmentCollectData Piece(int32_t collectId, config::EquipmentType type, float mainStat = 10.0f) {
    userdata::EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.collectId = collectId;
    piece.configId.EquipmentType = type;
    piece.configId.Rarity = config::Rarity::RARE;
    piece.configId.Tier = config::EquipmentTier::ONE;
    piece.configId.visualId = 1;
    piece.configId.MainStat = {mainStat, config::StatType::BONUS_ATK, 0.0f};
    return piece;
}

// The empty records a screen's hero needs: inventory, worn pieces, locks.
inline void GiveEmptyRecords(userdata::MainCharacterData& hero) {
    hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    hero.SetEquipmentLockData(std::make_unique<userdata::ItemLockData>());
}

}  // namespace equipment_test
