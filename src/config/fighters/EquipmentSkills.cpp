/*
 * Reads the skills stored on equipment records and returns them as fresh lists or optionals,
 * leaving the record unchanged. The queries that answer EquipmentSkillInfo tag it with its skill
 * type, so active, passive and relic skills can be told apart afterwards.
 */
#include "config/fighters/EquipmentSkills.h"

#include "config/economy/relics/AncientUtils.h"

namespace config {

bool EquipmentSkills::IsFirstActiveSkillReadyToUse(const userdata::EquipmentConfigId& configId) {
    return !configId.skillId.empty();
}

// Stricter than GetAllActiveSkillsInfo, which checks neither equipment type nor level. A weapon
// with a set id at level 0 gives nothing here but is listed there.
std::optional<EquipmentSkillInfo> EquipmentSkills::GetActiveSkillInfo(const userdata::EquipmentConfigId& configId) {
    if (configId.EquipmentType != EquipmentType::WEAPON || !IsFirstActiveSkillReadyToUse(configId) ||
        configId.skillLevel <= 0)
        return std::nullopt;
    return EquipmentSkillInfo{configId.skillId, configId.skillLevel, EquipmentSkillType::ActiveSkill};
}

std::vector<EquipmentSkillInfo> EquipmentSkills::GetAllActiveSkillsInfo(const userdata::EquipmentConfigId& configId) {
    std::vector<EquipmentSkillInfo> skills;
    if (IsFirstActiveSkillReadyToUse(configId))
        skills.push_back({configId.skillId, configId.skillLevel, EquipmentSkillType::ActiveSkill});
    for (const auto& skill : configId.activeSkills)
        skills.push_back({skill.id, skill.level, EquipmentSkillType::ActiveSkill});
    return skills;
}

std::optional<EquipmentSkillInfo> EquipmentSkills::GetPassiveSkillInfo(const userdata::EquipmentConfigId& configId) {
    if (configId.passiveSkills.empty()) return std::nullopt;
    // Safe to take only because the empty case has returned above.
    const userdata::PassiveSkill& first = configId.passiveSkills.front();
    return EquipmentSkillInfo{first.name, first.level, EquipmentSkillType::PassiveSkill};
}

std::vector<EquipmentSkillInfo> EquipmentSkills::GetAllAncientSkillInfos(const userdata::EquipmentConfigId& configId) {
    std::vector<EquipmentSkillInfo> skills;
    // Relic skills are saved with a numeric id, which is converted to the text form that
    // EquipmentSkillInfo carries.
    for (const auto& skill : configId.ancientSkills)
        skills.push_back({AncientUtils::AncientSkillConfigId(skill.id), skill.level, EquipmentSkillType::AncientSkill});
    return skills;
}

std::vector<ChargedAncientSkill> EquipmentSkills::GetAncientSkillsWithCharge(
    const userdata::EquipmentCollectData& piece) {
    std::vector<ChargedAncientSkill> skills;
    for (const auto& skill : piece.configId.ancientSkills) {
        // Charge, experience and rarity belong to the piece, so its relic skills all receive the
        // same values.
        skills.emplace_back(skill.id, skill.level, piece.usedCharge, piece.ancientExpObscured, piece.configId.Rarity);
    }
    return skills;
}

}  // namespace config
