#include "features/equipment/EquipItemLogic.h"

#include <string>

#include "features/equipment/EquipmentItem.h"
#include "helpers/EnumNames.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// A slot's key in the worn record: the type's name for the default slot,
// then "-" and the slot's number for the two-slot kinds ("ANCIENT-1").
std::string SlotKey(config::EquipmentType type, config::SlotType slot) {
    std::string key = helpers::EnumToString(type);
    if (slot != config::SlotType::DEFAULT) key += "-" + std::to_string(static_cast<int32_t>(slot));
    return key;
}

}  // namespace

void CharacterEquipEquipmentLogic::Equip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (data == nullptr || worn == nullptr) return;
    worn->equippedEquipmentData.Set(SlotKey(data->configId.EquipmentType, slotType), data->collectID);
}

void CharacterUnEquipEquipmentLogic::UnEquip() {
    const userdata::EquipmentCollectData* data = piece ? EquipmentOf(*piece) : nullptr;
    userdata::CharacterEquippedEquipmentData* worn = hero.GetCharacterEquippedEquipmentData();
    if (data == nullptr || worn == nullptr) return;
    const std::string typeKey = helpers::EnumToString(data->configId.EquipmentType);
    for (auto [key, collectId] : worn->equippedEquipmentData) {
        const bool ofType = key == typeKey || key.starts_with(typeKey + "-");
        if (ofType && collectId == data->collectID) {
            collectId = -1;
            return;
        }
    }
}

}  // namespace features
