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

const FieldTable<ItemLockData>& ItemLockData::JsonFields() {
    static const auto table = FieldTable<ItemLockData>("ItemLockData")
                                  .Field("listCollectId", &ItemLockData::listCollectId)
                                  .Field("petCollectId", &ItemLockData::petCollectId);
    return table;
}

}  // namespace userdata
