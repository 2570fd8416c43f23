/*
 * Saves pets, their equipment and the mastery progress through JSON tables, and runs the slots in
 * which a pet wears equipment. The slot methods turn an equipment type into its name and pass it
 * to Equip or GetEquipped, which work on one map from name to collect id. An empty slot is stored
 * as -1, not removed. That map is part of the saved data, so a slot created by a mere read is
 * saved too.
 */
#include "userdata/records/CompanionRecords.h"

#include <algorithm>
#include <iterator>

#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<PetStat>& PetStat::JsonFields() {
    static const auto table = FieldTable<PetStat>("PetStat").Field("value", &PetStat::value).Field("type", &PetStat::type);
    return table;
}

const FieldTable<PetShareStat>& PetShareStat::JsonFields() {
    static const auto table =
        FieldTable<PetShareStat>("PetShareStat").Field("value", &PetShareStat::value).Field("type", &PetShareStat::type);
    return table;
}

const FieldTable<PetConfigId>& PetConfigId::JsonFields() {
    // The keys "Rarity" and "Tier" begin with a capital, unlike their neighbours, and have to
    // match the stored data letter for letter.
    static const auto table = FieldTable<PetConfigId>("PetConfigId")
                                  .Field("visualId", &PetConfigId::visualId)
                                  .Field("Rarity", &PetConfigId::Rarity)
                                  .Field("Tier", &PetConfigId::Tier)
                                  .Field("mainStat", &PetConfigId::mainStat)
                                  .Field("shareStats", &PetConfigId::shareStats)
                                  .Field("bonusStats", &PetConfigId::bonusStats);
    return table;
}

const FieldTable<PetEquippedEquipmentData>& PetEquippedEquipmentData::JsonFields() {
    static const auto table = FieldTable<PetEquippedEquipmentData>("PetEquippedEquipmentData")
                                  .Field("equippedEquipmentData", &PetEquippedEquipmentData::equippedEquipmentData)
                                  .Field("visualEnableData", &PetEquippedEquipmentData::visualEnableData);
    return table;
}

int32_t PetEquippedEquipmentData::GetEquipped(const std::string& key) {
    // The id is copied out, so the caller holds no pointer into the map that a later Set could
    // disturb.
    if (const int32_t* worn = equippedEquipmentData.Find(key)) return *worn;
    // This insertion is why the method and GetEquipppedEquipmentCollectId aren't const. Don't call
    // them while walking over the same map.
    equippedEquipmentData.Set(key, -1);
    return -1;
}

void PetEquippedEquipmentData::Equip(const std::string& key, int32_t collectId) {
    equippedEquipmentData.Set(key, collectId);
}

void PetEquippedEquipmentData::EquipEquipment(config::EquipmentType type, int32_t collectId) {
    // The check is made here and not in Equip, which takes any key as it comes. Whatever the slot
    // held before is overwritten, so a caller who needs the old id has to read it first.
    if (std::find(kSlotTypes.begin(), kSlotTypes.end(), type) == kSlotTypes.end()) return;
    Equip(helpers::EnumToString(type), collectId);
}

int32_t PetEquippedEquipmentData::GetEquipppedEquipmentCollectId(config::EquipmentType type) {
    return GetEquipped(helpers::EnumToString(type));
}

void PetEquippedEquipmentData::UnEquipEquipment(config::EquipmentType type) {
    // Goes straight to Equip, past the check of the six types, so a type a pet doesn't wear gains
    // an entry of -1.
    Equip(helpers::EnumToString(type), -1);
}

void PetEquippedEquipmentData::UnequipAll() {
    // Walks the fixed slot list, not the map: afterwards all six slots exist with -1, even those
    // never used, while an entry under any other key keeps its id.
    for (const config::EquipmentType type : kSlotTypes) UnEquipEquipment(type);
}

bool PetEquippedEquipmentData::IsEquippedEquipment(int32_t collectId) const {
    // Searches every stored entry, whatever its key, and adds none. An id of -1 is compared like
    // any other, so it matches a slot stored as empty; pass the id of a real item to ask whether
    // it is worn.
    for (const auto& [slot, worn] : equippedEquipmentData)
        if (worn == collectId) return true;
    return false;
}

const FieldTable<PetCollectData>& PetCollectData::JsonFields() {
    // Inside this struct PetConfigId names the member, which hides the type of the same name; the
    // header therefore writes the type with its namespace.
    static const auto table = FieldTable<PetCollectData>("PetCollectData")
                                  .Field("collectID", &PetCollectData::collectID)
                                  .Field("PetConfigId", &PetCollectData::PetConfigId)
                                  .Field("enhanceLevel", &PetCollectData::enhanceLevel)
                                  .Field("awakenExp", &PetCollectData::awakenExp)
                                  .Field("petEquippedEquipmentData", &PetCollectData::petEquippedEquipmentData);
    return table;
}

const FieldTable<PetEquippedData>& PetEquippedData::JsonFields() {
    static const auto table = FieldTable<PetEquippedData>("PetEquippedData").Field("petCollectId", &PetEquippedData::petCollectId);
    return table;
}

const FieldTable<MasteryLevelData>& MasteryLevelData::JsonFields() {
    // The older level is still mapped next to exp, so records in the level-based form can be read
    // and then migrated.
    static const auto table = FieldTable<MasteryLevelData>("MasteryLevelData")
                                  .Field("masteryId", &MasteryLevelData::masteryId)
                                  .Field("exp", &MasteryLevelData::exp)
                                  .Field("level", &MasteryLevelData::level);
    return table;
}

const FieldTable<MasteryData>& MasteryData::JsonFields() {
    static const auto table = FieldTable<MasteryData>("MasteryData").Field("masteryLevelDatas", &MasteryData::masteryLevelDatas);
    return table;
}

}  // namespace userdata
