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

void PetEquippedEquipmentData::EquipEquipment(config::EquipmentType type, int32_t collectId) {
    using config::EquipmentType;
    constexpr EquipmentType kPetSlots[] = {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::CHEST_ARMOR,
                                           EquipmentType::PANT,   EquipmentType::AMULET, EquipmentType::RING};
    if (std::find(std::begin(kPetSlots), std::end(kPetSlots), type) == std::end(kPetSlots)) return;
    equippedEquipmentData.Set(helpers::EnumToString(type), collectId);
}

void PetEquippedEquipmentData::UnEquipEquipment(config::EquipmentType type) {
    equippedEquipmentData.Set(helpers::EnumToString(type), -1);
}

bool PetEquippedEquipmentData::IsEquippedEquipment(int32_t collectId) const {
    for (const auto& [slot, worn] : equippedEquipmentData)
        if (worn == collectId) return true;
    return false;
}

const FieldTable<PetCollectData>& PetCollectData::JsonFields() {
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
