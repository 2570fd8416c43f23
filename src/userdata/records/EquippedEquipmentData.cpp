#include "userdata/records/EquippedEquipmentData.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<CharacterEquippedEquipmentData>& CharacterEquippedEquipmentData::JsonFields() {
    static const auto table = FieldTable<CharacterEquippedEquipmentData>("CharacterEquippedEquipmentData")
                                  .Field("equippedEquipmentData", &CharacterEquippedEquipmentData::equippedEquipmentData)
                                  .Field("visualEnableData", &CharacterEquippedEquipmentData::visualEnableData);
    return table;
}

const FieldTable<ItemLockData>& ItemLockData::JsonFields() {
    static const auto table = FieldTable<ItemLockData>("ItemLockData")
                                  .Field("listCollectId", &ItemLockData::listCollectId)
                                  .Field("petCollectId", &ItemLockData::petCollectId);
    return table;
}

}  // namespace userdata
