/*
 * Holds what a hero wears and has trained, and answers stats and skills from it. Stat blocks are
 * computed anew on each request, so they follow the current level, pet and mastery. The three
 * skill lists are cached instead: SetListEquipment raises one flag per list, and the matching
 * getter rebuilds its list on the next call and lowers the flag. Code that changes the equipment
 * by another path has to raise the flags too, or the getters keep answering the old lists.
 */
#include "config/fighters/HeroData.h"

#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "core/DLog.h"

namespace config {

HeroData::HeroData(int32_t groupId, int32_t subId, int32_t level, std::shared_ptr<ConfigManager> configManager)
    : AbsHeroData(groupId, subId, level), configManager(std::move(configManager)) {}

HeroData& HeroData::SetListEquipment(std::optional<std::vector<userdata::EquipmentCollectData>> list) {
    // No value means "keep what is worn", and the caches stay valid. An empty vector does take the
    // gear off.
    if (!list) return *this;
    equipments = std::move(*list);
    // Each getter lowers only its own flag, so all three must be raised together.
    shouldUpdatePowerAndCooldown = true;
    shouldUpdatePassiveSkill = true;
    shouldUpdateAncientSkill = true;
    return *this;
}

HeroData& HeroData::SetPetData(std::unique_ptr<PetData> pet) {
    // Takes ownership; the former pet is destroyed, and a null pointer leaves the hero without
    // one.
    petData = std::move(pet);
    return *this;
}

HeroData& HeroData::SetMasteryData(std::optional<userdata::MasteryData> mastery) {
    masteryData = std::move(mastery);
    return *this;
}

HeroData& HeroData::SetCharacterSkillData(userdata::CharacterSkillData skillData) {
    characterSkillData = std::move(skillData);
    return *this;
}

std::unique_ptr<IFindLevelStats> HeroData::FindLevelStats() const {
    // The finder is built per call with the level of that moment, so changing the public level
    // field needs no invalidation.
    return std::make_unique<FindHeroLevelStats>(GroupId(), SubId(), level, configManager);
}

std::unique_ptr<IFindBasicStats> HeroData::FindBasicStats() const {
    return std::make_unique<FindHeroBasicStats>(GroupId(), SubId(), configManager);
}

std::shared_ptr<const HeroBasicStats> HeroData::GetHeroBasicStats() { return FindBasicStats()->HeroBasicStats(); }

std::shared_ptr<const HeroLevelStats> HeroData::GetHeroLevelStats() { return FindLevelStats()->HeroLevelStats(); }

BasicAbilitiesParameter HeroData::GetBasicAbilitiesParameter() {
    return {GetHeroLevelStats(), GetHeroBasicStats(), IsHero()};
}

std::unique_ptr<EntityAbilities> HeroData::GetTotalStats() {
    HeroAndEquipmentAbilitiesParameter parameter;
    parameter.basic = GetBasicAbilitiesParameter();
    // The parameter borrows pointers to this object's members. That holds because the computation
    // finishes before this method returns.
    parameter.equipmentCollectDatas = &equipments;
    parameter.masteryData = masteryData ? &*masteryData : nullptr;
    parameter.petData = petData.get();
    parameter.isHero = true;
    return EntityStatMapTool::GetHeroAndEquipmentAbilities(*configManager, parameter);
}

const std::vector<WeaponActiveSkillData>& HeroData::ShowPowerAndCooldownReductionFromWeapon() {
    if (!shouldUpdatePowerAndCooldown) return weaponActiveSkillDatas;
    shouldUpdatePowerAndCooldown = false;
    // The table is chosen by the hero's own group and sub id, while the row lookup below uses the
    // ids parsed from the skill.
    const auto table = EquipmentGenerationConfig::GetEquipmentGenerationConfig(*configManager, GroupId(), SubId());
    std::vector<WeaponActiveSkillData> strengths;
    for (const auto& piece : equipments) {
        if (piece.configId.EquipmentType != EquipmentType::WEAPON) continue;
        for (const auto& skill : EquipmentSkills::GetAllActiveSkillsInfo(piece.configId)) {
            // Guards a single skill: when one throws, it is logged and left out, and the remaining
            // skills are still read.
            try {
                const SkillConfigId id(skill.skillId);
                JsonEquipmentDropConfig::WeaponActiveSkillStats row;
                if (table && table->FindWeaponActiveSkillStats(id.GroupId(), id.SubId(), id.SkillId(), skill.lv, row)) {
                    strengths.emplace_back(id, static_cast<float>(row.power),
                                           static_cast<float>(row.cooldownReduction));
                } else {
                    // A skill without a row, or without a table, is still listed, with zero power
                    // and cooldown reduction. FindPowerAndCooldownOfSkill therefore finds it
                    // instead of answering null.
                    strengths.emplace_back(id, 0.0f, 0.0f);
                }
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        }
    }
    // Replacing the vector ends the life of references and pointers into the former entries.
    weaponActiveSkillDatas = std::move(strengths);
    return weaponActiveSkillDatas;
}

// The first match in equipment order wins. The pointer leads into the cached list, so do not keep
// it past an equipment change and the rebuild that follows.
const WeaponActiveSkillData* HeroData::FindPowerAndCooldownOfSkill(const SkillConfigId& skillConfigId) {
    for (const auto& entry : ShowPowerAndCooldownReductionFromWeapon()) {
        if (entry.SkillConfigId().Equals(skillConfigId)) return &entry;
    }
    return nullptr;
}

const std::vector<userdata::PassiveSkill>& HeroData::ShowPassiveSkillsFromWeapons() {
    if (!shouldUpdatePassiveSkill) return weaponPassiveSkillsData;
    shouldUpdatePassiveSkill = false;
    weaponPassiveSkillsData.clear();
    for (const auto& piece : equipments) {
        if (piece.configId.EquipmentType != EquipmentType::WEAPON) continue;
        // Copied as they stand, so two weapons with the same passive give two entries.
        for (const auto& skill : piece.configId.passiveSkills) weaponPassiveSkillsData.push_back(skill);
    }
    return weaponPassiveSkillsData;
}

// Answers the first entry of that name and does not compare levels: with level 1 on the first
// weapon and level 3 on the second, level 1 is returned.
const userdata::PassiveSkill* HeroData::FindPassiveSkillOf(const std::string& name) {
    for (const auto& passive : ShowPassiveSkillsFromWeapons()) {
        if (passive.name == name) return &passive;
    }
    return nullptr;
}

const std::vector<ChargedAncientSkill>& HeroData::GetAncientSkills() {
    if (!shouldUpdateAncientSkill) return ancientSkillsData;
    shouldUpdateAncientSkill = false;
    ancientSkillsData.clear();
    // Takes in pieces of every type, unlike the two lists above, which keep to weapons. The
    // entries copy the charge and experience at rebuild time, so later changes to a piece show
    // only after the flag is raised again.
    for (const auto& piece : equipments) {
        for (auto& skill : EquipmentSkills::GetAncientSkillsWithCharge(piece)) ancientSkillsData.push_back(skill);
    }
    return ancientSkillsData;
}

}  // namespace config
