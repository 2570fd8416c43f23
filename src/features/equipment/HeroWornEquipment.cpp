/*
 * Joins a hero's worn slots with its inventory to list the worn pieces, and hands out the worn
 * record itself for callers that change it.
 */
#include "features/equipment/HeroWornEquipment.h"

#include <memory>
#include <string>

#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

// The list holds copies, so changing a piece in it does not change the inventory.
std::vector<userdata::EquipmentCollectData> HeroWornEquipment::Of(userdata::MainCharacterData& hero) {
    std::vector<userdata::EquipmentCollectData> worn;
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::CharacterEquippedEquipmentData* slots = hero.GetCharacterEquippedEquipmentData();
    if (inventory == nullptr || slots == nullptr) return worn;
    for (const auto& [slot, collectId] : slots->equippedEquipmentData) {
        // A negative id is an empty slot; 0 is a real id, looked up as "0".
        if (collectId < 0) continue;
        if (const auto* piece = inventory->equipmentCollectDatas.Find(std::to_string(collectId)))
            worn.push_back(*piece);
    }
    return worn;
}

userdata::CharacterEquippedEquipmentData& HeroWornEquipment::RecordOf(userdata::MainCharacterData& hero) {
    // The hero takes over the new record, so the reference returned below stays good only while
    // the hero keeps it.
    if (hero.GetCharacterEquippedEquipmentData() == nullptr)
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    return *hero.GetCharacterEquippedEquipmentData();
}

}  // namespace features
