#include "config/fighters/EquipmentSkills.h"

namespace config {

bool EquipmentSkills::IsFirstActiveSkillReadyToUse(const userdata::EquipmentConfigId& configId) {
    return !configId.skillId.empty();
}

std::vector<EquipmentSkillInfo> EquipmentSkills::GetAllActiveSkillsInfo(const userdata::EquipmentConfigId& configId) {
    std::vector<EquipmentSkillInfo> skills;
    if (IsFirstActiveSkillReadyToUse(configId)) skills.push_back({configId.skillId, configId.skillLevel});
    for (const auto& skill : configId.activeSkills) skills.push_back({skill.id, skill.level});
    return skills;
}

std::vector<ChargedAncientSkill> EquipmentSkills::GetAncientSkillsWithCharge(
    const userdata::EquipmentCollectData& piece) {
    std::vector<ChargedAncientSkill> skills;
    for (const auto& skill : piece.configId.ancientSkills) {
        skills.emplace_back(skill.id, skill.level, piece.usedCharge, piece.ancientExpObscured, piece.configId.Rarity);
    }
    return skills;
}

}  // namespace config
