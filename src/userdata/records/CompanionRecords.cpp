#include "userdata/records/CompanionRecords.h"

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
