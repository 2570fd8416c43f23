#include "userdata/records/CharacterSkillData.h"

#include "platform/json/Mapper.h"

namespace userdata {

using config::loadout::RuneType;
using platform::json::FieldTable;

int32_t ActiveSkillRuneData::GetRuneLevel(RuneType runeType) const {
    switch (runeType) {
        case RuneType::Power: return powerRuneLevel;
        case RuneType::Arcane: return arcaneRuneLevel;
        case RuneType::Tactic: return tacticRuneLevel;
    }
    return 0;
}

void ActiveSkillRuneData::SetRunLevel(RuneType runeType, int32_t level) {
    switch (runeType) {
        case RuneType::Power: powerRuneLevel = level; break;
        case RuneType::Arcane: arcaneRuneLevel = level; break;
        case RuneType::Tactic: tacticRuneLevel = level; break;
    }
}

const FieldTable<ActiveSkillRuneData>& ActiveSkillRuneData::JsonFields() {
    static const auto table = FieldTable<ActiveSkillRuneData>("ActiveSkillRuneData")
                                  .Field("arcaneRuneLevel", &ActiveSkillRuneData::arcaneRuneLevel)
                                  .Field("tacticRuneLevel", &ActiveSkillRuneData::tacticRuneLevel)
                                  .Field("powerRuneLevel", &ActiveSkillRuneData::powerRuneLevel);
    return table;
}

const FieldTable<SignatureSkillLevelData>& SignatureSkillLevelData::JsonFields() {
    static const auto table = FieldTable<SignatureSkillLevelData>("SignatureSkillLevelData").Field("level", &SignatureSkillLevelData::level);
    return table;
}

const FieldTable<PassiveSkillLevelData>& PassiveSkillLevelData::JsonFields() {
    static const auto table = FieldTable<PassiveSkillLevelData>("PassiveSkillLevelData").Field("level", &PassiveSkillLevelData::level);
    return table;
}

const FieldTable<CharacterSkillData>& CharacterSkillData::JsonFields() {
    static const auto table = FieldTable<CharacterSkillData>("CharacterSkillData")
                                  .Field("listActiveSkillEquipped", &CharacterSkillData::listActiveSkillEquipped)
                                  .Field("activeSkillRuneData", &CharacterSkillData::activeSkillRuneData)
                                  .Field("signatureSkillLevelDatas", &CharacterSkillData::signatureSkillLevelDatas)
                                  .Field("passiveSkillLevelDatas", &CharacterSkillData::passiveSkillLevelDatas)
                                  .Field("controllerLayoutId", &CharacterSkillData::controllerLayoutId)
                                  .Field("isPvpSkillGuideNotified", &CharacterSkillData::isPvpSkillGuideNotified)
                                  .Field("pointBylevel", &CharacterSkillData::pointBylevel)
                                  .Field("pointBonus", &CharacterSkillData::pointBonus);
    return table;
}

}  // namespace userdata
