#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// What a hero wears: the collect id worn in each slot (-1 for an empty slot)
// keyed by the slot key ("WEAPON", "ANCIENT-0"), and whether each equipment
// type's look is shown, keyed by the type's name.
struct CharacterEquippedEquipmentData {
    platform::json::OrderedMap<int32_t> equippedEquipmentData;
    platform::json::OrderedMap<bool> visualEnableData;

    // The collect id worn for that type in that slot (the default slot,
    // keyed by the type's name), -1 when none; a slot never asked for is
    // first added as empty.
    int32_t GetEquipppedEquipmentCollectId(config::EquipmentType type, config::SlotType slotType);
    // The slot key of a type and slot: the type's name for the default
    // slot, else the name, "-" and the slot's number ("ANCIENT-1").
    static std::string ParseToKey(config::EquipmentType type, config::SlotType slotType);
    // Whether the type's look is shown on the hero: never for chest armour
    // and helmets, else the stored switch, on when none is stored.
    bool IsEnableVisual(config::EquipmentType type) const;

    static const platform::json::FieldTable<CharacterEquippedEquipmentData>& JsonFields();
};

// The collect ids of the hero's locked equipment and locked pets.
struct ItemLockData {
    std::vector<int32_t> listCollectId;
    std::vector<int32_t> petCollectId;

    static const platform::json::FieldTable<ItemLockData>& JsonFields();
};

}  // namespace userdata
