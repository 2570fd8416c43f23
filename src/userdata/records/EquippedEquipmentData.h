#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

    // The type's name for the default slot, else "<name>-<slot number>"
    // ("ANCIENT-1" for the second relic slot).
    static std::string ParseToKey(config::EquipmentType type, config::SlotType slotType);
    // DEFAULT for a key without "-", else the number after the first "-";
    // a part that is not a number throws core::FormatError.
    static config::SlotType ParseToSlotType(std::string_view key);

    // The collect id worn in the slot, -1 when none; a slot never asked for
    // is first added as empty, so every asked-for slot is saved.
    int32_t GetEquipped(const std::string& key);
    int32_t GetEquipppedEquipmentCollectId(config::EquipmentType type, config::SlotType slotType);
    void Equip(const std::string& key, int32_t collectId) { equippedEquipmentData.Set(key, collectId); }
    void EquipEquipment(config::EquipmentType type, int32_t collectId, config::SlotType slotType);
    void UnEquipEquipment(config::EquipmentType type, config::SlotType slotType);
    bool IsEquippedEquipment(int32_t collectId) const;
    // The slot of the first slot (in map order) holding the id; UNDEFINED
    // when none does.
    config::SlotType GetEquippedEquipmentSlotType(int32_t collectId) const;
    // Empties every slot holding the id.
    void UnEquipEverywhere(int32_t collectId);

    void SetEnableVisual(config::EquipmentType equipmentType, bool isEnable);
    // Chest armour and helmets are never drawn; any other type's look is
    // shown unless switched off.
    bool IsEnableVisual(config::EquipmentType equipmentType) const;

    static const platform::json::FieldTable<CharacterEquippedEquipmentData>& JsonFields();
};

// The collect ids of the hero's locked equipment and locked pets.
struct ItemLockData {
    std::vector<int32_t> listCollectId;
    std::vector<int32_t> petCollectId;

    // Each adds an id that is not there and removes one that is.
    void LockIEquipment(int32_t collectId);
    void UnlockEquipment(int32_t collectId);
    void LockPet(int32_t collectId);
    void UnlockPet(int32_t collectId);
    bool IsLocked(int32_t collectId) const;
    bool IsLockedPet(int32_t collectId) const;

    static const platform::json::FieldTable<ItemLockData>& JsonFields();
};

}  // namespace userdata
