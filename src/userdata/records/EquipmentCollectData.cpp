#include "userdata/records/EquipmentCollectData.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

EquipmentConfigId& EquipmentConfigId::FakeData(config::EquipmentType equipmentType, config::EquipmentTier tier,
                                               config::Rarity rarity, std::optional<EquipmentStat> mainStat,
                                               const std::vector<EquipmentStat>& stats) {
    EquipmentType = equipmentType;
    Tier = tier;
    Rarity = rarity;
    Stats.clear();
    for (const EquipmentStat& stat : stats) {
        const auto same = std::find_if(Stats.begin(), Stats.end(),
                                       [&stat](const EquipmentStat& kept) { return kept.type == stat.type; });
        if (same == Stats.end())
            Stats.push_back(stat);
        else
            same->value += stat.value;
    }
    std::stable_sort(Stats.begin(), Stats.end(),
                     [](const EquipmentStat& a, const EquipmentStat& b) { return a.type < b.type; });
    if (mainStat) MainStat = *mainStat;
    return *this;
}

using platform::json::FieldTable;

const FieldTable<EquipmentStat>& EquipmentStat::JsonFields() {
    static const auto table = FieldTable<EquipmentStat>("EquipmentStat")
                                  .Field("value", &EquipmentStat::value)
                                  .Field("type", &EquipmentStat::type)
                                  .Field("cacheValueBeforeRebalance144", &EquipmentStat::cacheValueBeforeRebalance144);
    return table;
}

const FieldTable<ActiveSkill>& ActiveSkill::JsonFields() {
    static const auto table = FieldTable<ActiveSkill>("ActiveSkill").Field("id", &ActiveSkill::id).Field("level", &ActiveSkill::level);
    return table;
}

const FieldTable<PassiveSkill>& PassiveSkill::JsonFields() {
    static const auto table =
        FieldTable<PassiveSkill>("PassiveSkill").Field("name", &PassiveSkill::name).Field("level", &PassiveSkill::level);
    return table;
}

const FieldTable<AncientSkill>& AncientSkill::JsonFields() {
    static const auto table = FieldTable<AncientSkill>("AncientSkill").Field("id", &AncientSkill::id).Field("level", &AncientSkill::level);
    return table;
}

const FieldTable<EquipmentConfigId>& EquipmentConfigId::JsonFields() {
    static const auto table = FieldTable<EquipmentConfigId>("EquipmentConfigId")
                                  .Field("skillId", &EquipmentConfigId::skillId)
                                  .Field("skillLevel", &EquipmentConfigId::skillLevel)
                                  .Field("runeSlotCount", &EquipmentConfigId::runeSlotCount)
                                  .Field("passiveSkills", &EquipmentConfigId::passiveSkills)
                                  .Field("activeSkills", &EquipmentConfigId::activeSkills)
                                  .Field("ancientSkills", &EquipmentConfigId::ancientSkills)
                                  .Field("collectId", &EquipmentConfigId::collectId)
                                  .Field("EquipmentType", &EquipmentConfigId::EquipmentType)
                                  .Field("Tier", &EquipmentConfigId::Tier)
                                  .Field("Rarity", &EquipmentConfigId::Rarity)
                                  .Field("MainStat", &EquipmentConfigId::MainStat)
                                  .Field("Stats", &EquipmentConfigId::Stats)
                                  .Field("visualId", &EquipmentConfigId::visualId)
                                  .Field("visualCategory", &EquipmentConfigId::visualCategory);
    return table;
}

const FieldTable<RuneSlot>& RuneSlot::JsonFields() {
    static const auto table = FieldTable<RuneSlot>("RuneSlot")
                                  .Field("isEmpty", &RuneSlot::isEmpty)
                                  .Field("runeType", &RuneSlot::runeType)
                                  .Field("runeRarity", &RuneSlot::runeRarity);
    return table;
}

const FieldTable<EquipmentCollectData>& EquipmentCollectData::JsonFields() {
    static const auto table = FieldTable<EquipmentCollectData>("EquipmentCollectData")
                                  .Field("collectID", &EquipmentCollectData::collectID)
                                  .Field("configId", &EquipmentCollectData::configId)
                                  .Field("runeSlots", &EquipmentCollectData::runeSlots)
                                  .Field("reforgeCount", &EquipmentCollectData::reforgeCount)
                                  .Field("ownerName", &EquipmentCollectData::ownerName)
                                  .Field("usedCharge", &EquipmentCollectData::usedCharge)
                                  .Field("enhanceLevelObscuredInt", &EquipmentCollectData::enhanceLevelObscuredInt)
                                  .Field("awakenExpObscured", &EquipmentCollectData::awakenExpObscured)
                                  .Field("ancientExpObscured", &EquipmentCollectData::ancientExpObscured);
    return table;
}

}  // namespace userdata
