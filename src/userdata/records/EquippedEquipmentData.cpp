#include "userdata/records/EquippedEquipmentData.h"

#include <string>

#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<CharacterEquippedEquipmentData>& CharacterEquippedEquipmentData::JsonFields() {
    static const auto table = FieldTable<CharacterEquippedEquipmentData>("CharacterEquippedEquipmentData")
                                  .Field("equippedEquipmentData", &CharacterEquippedEquipmentData::equippedEquipmentData)
                                  .Field("visualEnableData", &CharacterEquippedEquipmentData::visualEnableData);
    return table;
}

int32_t CharacterEquippedEquipmentData::GetEquipppedEquipmentCollectId(config::EquipmentType type,
                                                                       config::SlotType) {
    // The default slot is the only one: its key is the type's name.
    const std::string key = helpers::EnumToString(type);
    equippedEquipmentData.TryAdd(key, -1);
    return *equippedEquipmentData.Find(key);
}

std::string CharacterEquippedEquipmentData::ParseToKey(config::EquipmentType type, config::SlotType slotType) {
    std::string key = helpers::EnumToString(type);
    if (slotType != config::SlotType::DEFAULT) key += "-" + std::to_string(static_cast<int32_t>(slotType));
    return key;
}

bool CharacterEquippedEquipmentData::IsEnableVisual(config::EquipmentType type) const {
    if (type == config::EquipmentType::CHEST_ARMOR || type == config::EquipmentType::HELMET) return false;
    const bool* enabled = visualEnableData.Find(helpers::EnumToString(type));
    return enabled == nullptr || *enabled;
}

const FieldTable<ItemLockData>& ItemLockData::JsonFields() {
    static const auto table = FieldTable<ItemLockData>("ItemLockData")
                                  .Field("listCollectId", &ItemLockData::listCollectId)
                                  .Field("petCollectId", &ItemLockData::petCollectId);
    return table;
}

}  // namespace userdata
