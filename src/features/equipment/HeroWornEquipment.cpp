#include "features/equipment/HeroWornEquipment.h"

#include <string>

#include "userdata/MainCharacterData.h"

namespace features {

std::vector<userdata::EquipmentCollectData> HeroWornEquipment::Of(userdata::MainCharacterData& hero) {
    std::vector<userdata::EquipmentCollectData> worn;
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::CharacterEquippedEquipmentData* slots = hero.GetCharacterEquippedEquipmentData();
    if (inventory == nullptr || slots == nullptr) return worn;
    for (const auto& [slot, collectId] : slots->equippedEquipmentData) {
        if (collectId < 0) continue;
        if (const auto* piece = inventory->equipmentCollectDatas.Find(std::to_string(collectId)))
            worn.push_back(*piece);
    }
    return worn;
}

}  // namespace features
