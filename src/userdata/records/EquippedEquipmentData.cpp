/*
 * Keeps what a hero wears and which items are locked. Worn items sit in a map from slot key to
 * collect id: ParseToKey builds the key from type and slot, and ParseToSlotType reads the slot
 * back out of it. An empty slot is stored as -1 and not removed, and the lookups by id walk the
 * whole map. Locks are two plain id lists, one for equipment and one for pets, kept free of
 * duplicates by the helpers that add to them.
 */
#include "userdata/records/EquippedEquipmentData.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/Errors.h"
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

// The slot number becomes part of the stored key, so renumbering SlotType would make existing keys
// point at other slots.
std::string CharacterEquippedEquipmentData::ParseToKey(config::EquipmentType type, config::SlotType slotType) {
    std::string key = helpers::EnumToString(type);
    if (slotType != config::SlotType::DEFAULT) key += "-" + std::to_string(static_cast<int32_t>(slotType));
    return key;
}

config::SlotType CharacterEquippedEquipmentData::ParseToSlotType(std::string_view key) {
    const size_t dash = key.find('-');
    if (dash == std::string_view::npos) return config::SlotType::DEFAULT;
    // Only the first dash separates, so the type's name must not contain one, while a negative
    // number survives: "WEAPON--1" leaves "-1" and gives slot -1.
    const std::string_view number = key.substr(dash + 1);
    int32_t slot = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), slot);
    // from_chars reports failure by its result and stops quietly at the first foreign character,
    // hence both tests: "ANCIENT-" fails on the error, "ANCIENT-1x" reads 1 but ends before the x.
    if (error != std::errc() || end != number.data() + number.size())
        throw core::FormatError("The slot of '" + std::string(key) + "' is not a whole number");
    return static_cast<config::SlotType>(slot);
}

int32_t CharacterEquippedEquipmentData::GetEquipped(const std::string& key) {
    // Adding first guarantees that Find has an entry, so its result can be dereferenced. It also
    // means that asking for a slot can change the map, which is why this method is not const.
    equippedEquipmentData.TryAdd(key, -1);
    return *equippedEquipmentData.Find(key);
}

int32_t CharacterEquippedEquipmentData::GetEquipppedEquipmentCollectId(config::EquipmentType type,
                                                                       config::SlotType slotType) {
    return GetEquipped(ParseToKey(type, slotType));
}

// Overwrites the one slot and does not look for the id in others; a piece moving between slots has
// to be taken out of the old one separately, for instance with UnEquipEverywhere.
void CharacterEquippedEquipmentData::EquipEquipment(config::EquipmentType type, int32_t collectId,
                                                    config::SlotType slotType) {
    Equip(ParseToKey(type, slotType), collectId);
}

void CharacterEquippedEquipmentData::UnEquipEquipment(config::EquipmentType type, config::SlotType slotType) {
    Equip(ParseToKey(type, slotType), -1);
}

// Expects a real collect id: -1 equals the mark of an empty slot and would match the first one
// stored.
bool CharacterEquippedEquipmentData::IsEquippedEquipment(int32_t collectId) const {
    for (const auto& [key, worn] : equippedEquipmentData)
        if (worn == collectId) return true;
    return false;
}

config::SlotType CharacterEquippedEquipmentData::GetEquippedEquipmentSlotType(int32_t collectId) const {
    // The slot comes from the key alone, so a malformed key throws only if it is the one holding
    // the id.
    for (const auto& [key, worn] : equippedEquipmentData)
        if (worn == collectId) return ParseToSlotType(key);
    return config::SlotType::UNDEFINED;
}

void CharacterEquippedEquipmentData::UnEquipEverywhere(int32_t collectId) {
    // The binding has to refer to the stored value for the assignment to reach the map. There is
    // no early exit, because the id may sit in several slots.
    for (auto&& [key, worn] : equippedEquipmentData)
        if (worn == collectId) worn = -1;
}

void CharacterEquippedEquipmentData::SetEnableVisual(config::EquipmentType equipmentType, bool isEnable) {
    visualEnableData.Set(helpers::EnumToString(equipmentType), isEnable);
}

bool CharacterEquippedEquipmentData::IsEnableVisual(config::EquipmentType equipmentType) const {
    // Tested before the stored switch, so a value set for these two types has no effect on the
    // answer.
    if (equipmentType == config::EquipmentType::CHEST_ARMOR || equipmentType == config::EquipmentType::HELMET)
        return false;
    // The key is the bare type name without a slot number, so all slots of a type share one
    // switch.
    const bool* stored = visualEnableData.Find(helpers::EnumToString(equipmentType));
    return stored ? *stored : true;
}

namespace {

void AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Takes out every copy of the id, keeps the order of the rest, and does nothing when the id is
// absent.
void RemoveFrom(std::vector<int32_t>& ids, int32_t id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Equipment and pets use separate lists, so locking equipment 7 leaves a pet with id 7 unlocked.
void ItemLockData::LockIEquipment(int32_t collectId) { AddOnce(listCollectId, collectId); }
void ItemLockData::UnlockEquipment(int32_t collectId) { RemoveFrom(listCollectId, collectId); }
void ItemLockData::LockPet(int32_t collectId) { AddOnce(petCollectId, collectId); }
void ItemLockData::UnlockPet(int32_t collectId) { RemoveFrom(petCollectId, collectId); }
bool ItemLockData::IsLocked(int32_t collectId) const { return Holds(listCollectId, collectId); }
bool ItemLockData::IsLockedPet(int32_t collectId) const { return Holds(petCollectId, collectId); }

const FieldTable<ItemLockData>& ItemLockData::JsonFields() {
    static const auto table = FieldTable<ItemLockData>("ItemLockData")
                                  .Field("listCollectId", &ItemLockData::listCollectId)
                                  .Field("petCollectId", &ItemLockData::petCollectId);
    return table;
}

}  // namespace userdata
