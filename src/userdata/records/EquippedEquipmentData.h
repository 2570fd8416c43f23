#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// What a hero wears: the collect id worn in each slot (-1 for an empty slot)
// keyed by the slot key ("WEAPON", "ANCIENT-0"), and whether each equipment
// type's look is shown, keyed by the type's name.
struct CharacterEquippedEquipmentData {
    platform::json::OrderedMap<int32_t> equippedEquipmentData;
    platform::json::OrderedMap<bool> visualEnableData;

    static const platform::json::FieldTable<CharacterEquippedEquipmentData>& JsonFields();
};

// The collect ids of the hero's locked equipment and locked pets.
struct ItemLockData {
    std::vector<int32_t> listCollectId;
    std::vector<int32_t> petCollectId;

    static const platform::json::FieldTable<ItemLockData>& JsonFields();
};

}  // namespace userdata
